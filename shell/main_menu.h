// The title and menu screen, entered afresh after every ending.
#pragma once

namespace shell {

[[noreturn]] void MainMenu();

}  // namespace shell
