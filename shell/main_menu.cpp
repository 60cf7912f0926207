// The title and menu screen, entered afresh after every ending.
#include "shell/main_menu.h"

#include "common/background.h"
#include "common/dot_field.h"
#include "common/logo.h"
#include "mouse/mouse.h"
#include "round/pieces.h"
#include "round/solution.h"
#include "services/cp437_text.h"
#include "services/drawing.h"
#include "services/input.h"
#include "services/screen.h"
#include "shell/menu_commands.h"

namespace shell {

using namespace services;

namespace {
constexpr int kWhite = 15, kYellow = 14;

constexpr auto kBoxEdge = Cp437("│");
constexpr auto kBoxTitle = Cp437("│ EIN FARBENRATESPIEL");
constexpr auto kBoxMaker = Cp437("│ SOFTWAREENTWICKLUNG");
constexpr auto kBoxTrade = Cp437("│ UND VERTRIEB");
constexpr auto kBoxAuthor = Cp437("│ DAS KNOBEL-TEAM");

void PrintCreditsBox() {
  constexpr int kColumn = 31;
  const std::string_view lines[] = {kBoxTitle, kBoxMaker,  kBoxTrade,
                                    kBoxEdge,  kBoxAuthor, kBoxEdge};
  int row = 11;
  for (std::string_view line : lines) {
    LocateText(row++, kColumn);
    PrintText(line);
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
  PrintText("<F1>  HILFE");
  SetColours(kWhite);
  LocateText(8, kColumn);
  PrintText("<F5> COPYRIGHT");
  SetColours(kYellow);
  LocateText(23, kColumn);
  PrintText("<F2>  LEICHT");
  // The level buttons share their colour: this label keeps the one set for the last.
  LocateText(26, kColumn);
  PrintText("<F3>  SCHWER");
  SetColours(kWhite);
  LocateText(29, kColumn);
  PrintText("<ESC> ENDE");
}
}  // namespace

void MainMenu() {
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
