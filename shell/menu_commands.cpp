// The menu's key loop and the two information pages.
#include "shell/menu_commands.h"

#include <string>

#include "common/endings.h"
#include "round/secret_code.h"
#include "services/cp437_text.h"
#include "services/input.h"
#include "services/screen.h"

namespace shell {

using namespace services;

namespace {
// Turns key presses into ways out of the menu. MenuKeyLoop is the entry: F1 and F5 hand a table of
// rows and texts to ShowPage, F2 and F3 go to the round code, and Escape goes to the exit. A page
// does not return to the loop that opened it; its space bar calls common::EnterMainMenu instead.
constexpr int kPageColumn = 15;
constexpr auto kRule = Cp437("────────────────────────────────────────────────────");
constexpr auto kSpaceBarLine = Cp437("───────────────────< LEER-TASTE >───────────────────");

// The text is only a view, so its characters must outlive ShowPage; the Cp437 temporaries in the
// page tables do, as they live until the whole call expression ends.
struct PageLine {
  int row;
  std::string_view text;
};

// Each line at its row, ended but for the last; the page then waits for the space bar.
[[noreturn]] void ShowPage(std::initializer_list<PageLine> lines) {
  ClearScreen();
  for (const PageLine& line : lines) {
    LocateText(line.row, kPageColumn);
    PrintText(line.text);
    // Compared by address, not by content, because a text can occur twice on a page, as kRule
    // does.
    if (&line != std::prev(lines.end())) EndLine();
  }
  for (;;) {
    if (ReadKey() == " ") {
      ClearScreen();
      common::EnterMainMenu();
    }
  }
}

[[noreturn]] void HelpPage() {
  ShowPage({{5, kRule},
            {7, Cp437("Aus fünf verschiedenen Farben muß die richtige Farb-")},
            {8, Cp437("kombination herausgefunden werden.")},
            {10, Cp437("Wählen Sie die Spielstufe <LEICHT>, so gibt es keine")},
            {11, Cp437("doppelten Farben. Lediglich die Position muß erraten")},
            {12, Cp437("werden.")},
            {14, Cp437("Bei der Spielstufe <SCHWER> kann eine Farbe nicht")},
            {15, Cp437("nur einmal, sondern auch zwei-, oder dreifach vor-")},
            {16, Cp437("handen und zu erraten sein.")},
            {17, kRule},
            {28, kSpaceBarLine}});
}

[[noreturn]] void CreditsPage() {
  ShowPage({{10, kRule},
            {11, Cp437("       BUNTER KNOBEL  -  EIN FARBENRATESPIEL")},
            {12, kRule},
            {15, kRule},
            {16, Cp437("      AUTOREN: DAS KNOBEL-TEAM")},
            {17, kRule},
            {28, kSpaceBarLine}});
}
}  // namespace

void MenuKeyLoop() {
  for (;;) {
    const KeyString key = ReadKey();
    // The pages never return, so the tests after this one run only for other keys.
    if (key == FunctionKeyString(1)) HelpPage();
    if (key == FunctionKeyString(2)) rounds::MakeEasyCode();
    if (key == FunctionKeyString(3)) rounds::MakeHardCode();
    if (key == FunctionKeyString(5)) CreditsPage();
    if (key == "\x1b") common::ExitProgram();
  }
}

}  // namespace shell
