// The title and menu screen, entered afresh after every ending.
#include "shell/main_menu.h"

#include <string_view>

#include "common/background.h"
#include "common/dot_field.h"
#include "common/logo.h"
#include "mouse/mouse.h"
#include "round/level_names.h"
#include "round/pieces.h"
#include "round/solution.h"
#include "services/cp437_text.h"
#include "services/drawing.h"
#include "services/input.h"
#include "services/screen.h"
#include "services/text.h"
#include "shell/menu_commands.h"

namespace shell {

using namespace services;

namespace {
constexpr int kWhite = 15, kYellow = 14;

constexpr auto kBoxEdge = Cp437("│");
constexpr auto kBoxLine = Cp437("│ ");

void PrintCreditsBox() {
  constexpr int kColumn = 31;
  struct BoxLine {
    std::string_view edge, text;
  };
  // Each line of the box: its edge, then the text, printed as one.
  const BoxLine lines[] = {
      // place: row 11, column 33, 20 cells (after the box's edge, up to the dot field)
      {kBoxLine, ScreenBytes(Tr("EIN FARBENRATESPIEL"))},
      // place: row 12, column 33, 20 cells (after the box's edge, up to the dot field)
      {kBoxLine, ScreenBytes(Tr("SOFTWAREENTWICKLUNG"))},
      // place: row 13, column 33, 20 cells (after the box's edge, up to the dot field)
      {kBoxLine, ScreenBytes(Tr("UND VERTRIEB"))},
      {kBoxEdge, {}},
      // place: row 15, column 33, 20 cells (after the box's edge, up to the dot field)
      {kBoxLine, ScreenBytes(Tr("DAS KNOBEL-TEAM"))},
      {kBoxEdge, {}}};
  int row = 11;
  for (const BoxLine& line : lines) {
    LocateText(row++, kColumn);
    PrintJoined({line.edge, line.text});
    EndLine();
  }
}

void DrawButtons() {
  rounds::SetButtonPiece();
  for (int top : {295, 100, 342, 388, 437}) rounds::DrawPiece(rounds::ButtonPiece, 245, top);
}

void PrintLabels() {
  constexpr int kColumn = 33;
  SetColours(kWhite);
  LocateText(20, kColumn);
  // place: row 20, column 33, 14 cells (inside its button)
  PrintText(Tr("<F1>  HILFE"));
  SetColours(kWhite);
  LocateText(8, kColumn);
  // place: row 8, column 33, 14 cells (inside its button)
  PrintText(Tr("<F5> COPYRIGHT"));
  SetColours(kYellow);
  LocateText(23, kColumn);
  PrintJoined({"<F2>  ", ScreenBytes(rounds::LevelName(rounds::Level::Easy))});
  // The level buttons share their colour: this label keeps the one set for the last.
  LocateText(26, kColumn);
  PrintJoined({"<F3>  ", ScreenBytes(rounds::LevelName(rounds::Level::Hard))});
  SetColours(kWhite);
  LocateText(29, kColumn);
  // place: row 29, column 33, 14 cells (inside its button)
  PrintText(Tr("<ESC> ENDE"));
}
}  // namespace

void MainMenu() {
  // A language chosen during a round shows from here on.
  TakeChosenLanguage();
  mouse::HideMousePointer();
  ClearScreen();
  SetColours(kWhite, common::kBackground);
  // Armed before anything is drawn, so F10 works while the menu appears.
  ArmKeyTrap(rounds::SolutionEnding);
  RunDrawing(common::TitleLogo());
  PrintCreditsBox();
  DrawButtons();
  PrintLabels();
  FloodFill(1, 1, common::kBackground);
  common::DotRightPanel(4);
  MenuKeyLoop();
}

}  // namespace shell
