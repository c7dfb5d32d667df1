#include <csignal>

#include "argloom.h"

int main(int argc, char **argv) {
  // Past a file-size limit a write then fails with an error that is reported,
  // instead of the signal ending the run with a truncated file left behind.
  std::signal(SIGXFSZ, SIG_IGN);
  return argloom_main(argc, argv);
}
