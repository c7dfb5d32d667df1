#include "argloom.h"

int main(int argc, char **argv) { return argloom_main(argc, argv); }
