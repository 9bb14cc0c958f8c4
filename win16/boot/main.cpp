// The real binary: the environment's start-up, then the program.
#include "win16/boot/boot.h"

int main(int argc, char** argv) { return win16::boot::run(argc, argv); }
