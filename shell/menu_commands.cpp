// The menu's key loop and the two information pages.
#include "shell/menu_commands.h"

#include <string>
#include <string_view>

#include "common/endings.h"
#include "round/secret_code.h"
#include "services/cp437_text.h"
#include "services/input.h"
#include "services/screen.h"
#include "services/text.h"

namespace shell {

using namespace services;

namespace {
constexpr int kPageColumn = 15;
constexpr auto kRule = Cp437("────────────────────────────────────────────────────");

// The text is only a view, so its characters must outlive ShowPage; the Cp437 temporaries in the
// page tables do, as they live until the whole call expression ends.
struct PageLine {
  int row;
  std::string_view text;
};

// place: row 28, column 15, 52 cells (the rule across the page, the key's name in it)
constexpr Text kSpaceBarLine = Tr("───────────────────< LEER-TASTE >───────────────────");

// Each line at its row, ended but for the last.
void DrawPage(std::initializer_list<PageLine> lines) {
  ClearScreen();
  for (const PageLine& line : lines) {
    LocateText(line.row, kPageColumn);
    PrintText(line.text);
    if (&line != std::prev(lines.end())) EndLine();
  }
}

// Drawn by `draw`, and again whenever the language changes, until the space bar returns.
[[noreturn]] void ShowPage(void (*draw)()) {
  TakeChosenLanguage();
  draw();
  for (;;) {
    if (ReadKey() == std::string_view(" ")) {
      ClearScreen();
      common::EnterMainMenu();
    }
    if (TakeChosenLanguage()) draw();
  }
}

// The rules, one text a line: a translation breaks its lines where the German does.
void DrawHelpPage() {
  DrawPage({{5, kRule},
            // place: row 7, column 15, 52 cells
            {7, ScreenBytes(Tr("Aus fünf verschiedenen Farben muß die richtige Farb-"))},
            // place: row 8, column 15, 52 cells
            {8, ScreenBytes(Tr("kombination herausgefunden werden."))},
            // place: row 10, column 15, 52 cells
            {10, ScreenBytes(Tr("Wählen Sie die Spielstufe <LEICHT>, so gibt es keine"))},
            // place: row 11, column 15, 52 cells
            {11, ScreenBytes(Tr("doppelten Farben. Lediglich die Position muß erraten"))},
            // place: row 12, column 15, 52 cells
            {12, ScreenBytes(Tr("werden."))},
            // place: row 14, column 15, 52 cells
            {14, ScreenBytes(Tr("Bei der Spielstufe <SCHWER> kann eine Farbe nicht"))},
            // place: row 15, column 15, 52 cells
            {15, ScreenBytes(Tr("nur einmal, sondern auch zwei-, oder dreifach vor-"))},
            // place: row 16, column 15, 52 cells
            {16, ScreenBytes(Tr("handen und zu erraten sein."))},
            {17, kRule},
            {28, ScreenBytes(kSpaceBarLine)}});
}

void DrawCreditsPage() {
  DrawPage({{10, kRule},
            // place: row 11, column 15, 52 cells
            {11, ScreenBytes(Tr("       BUNTER KNOBEL  -  EIN FARBENRATESPIEL"))},
            {12, kRule},
            {15, kRule},
            // place: row 16, column 15, 52 cells
            {16, ScreenBytes(Tr("      AUTOREN: DAS KNOBEL-TEAM"))},
            {17, kRule},
            {28, ScreenBytes(kSpaceBarLine)}});
}

using MenuCommand = void (*)();

// What a key of the menu starts, or nothing.
MenuCommand CommandOf(const KeyString& key) {
  if (key == FunctionKeyString(1)) return [] { ShowPage(DrawHelpPage); };
  if (key == FunctionKeyString(2)) return rounds::MakeEasyCode;
  if (key == FunctionKeyString(3)) return rounds::MakeHardCode;
  if (key == FunctionKeyString(5)) return [] { ShowPage(DrawCreditsPage); };
  if (key == std::string_view("\x1b")) return common::ExitProgram;
  return nullptr;
}
}  // namespace

void MenuKeyLoop() {
  for (;;) {
    // The key is gone before its command starts: no command returns.
    if (const MenuCommand command = CommandOf(ReadKey())) command();
    // The menu drawn afresh in the language chosen while it waited.
    if (TakeChosenLanguage()) common::EnterMainMenu();
  }
}

}  // namespace shell
