/* The floor a generation run is measured against: a process that reads the
   same description and writes the same number of bytes to the same files.
   Usage: write_floor INPUT HEADER HEADER_SIZE SOURCE SOURCE_SIZE */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int write_bytes(const char *path, long size) {
  static char block[65536];
  FILE *out = fopen(path, "w");
  if (!out) return 1;
  memset(block, 'x', sizeof block);
  while (size > 0) {
    size_t chunk = size < (long)sizeof block ? (size_t)size : sizeof block;
    if (fwrite(block, 1, chunk, out) != chunk) break;
    size -= (long)chunk;
  }
  return fclose(out) != 0 || size > 0;
}

int main(int argc, char **argv) {
  char buffer[65536];
  FILE *in;
  if (argc != 6) return 2;
  in = fopen(argv[1], "r");
  if (!in) return 1;
  while (fread(buffer, 1, sizeof buffer, in) > 0) {
  }
  fclose(in);
  return write_bytes(argv[2], atol(argv[3])) || write_bytes(argv[4], atol(argv[5]));
}
