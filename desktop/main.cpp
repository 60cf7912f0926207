// BUNTER KNOBEL: the colour-code guessing game, on the real platform.
#include "platform/sdl/sdl_platform.h"
#include "shell/program.h"

int main() {
  platform::sdl::SdlPlatform platform;
  return shell::RunProgram(platform);
}
