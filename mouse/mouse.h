// The mouse zone kit: the pointer, and screen zones whose left-button clicks arrive as keys.
#pragma once

#include <cstddef>

namespace mouse {

// Zones and the pointer window are given in cells of 8×8 pixels counted from 1.
inline constexpr int kCellSize = 8;
// The kit holds this many zones; further ones are not added.
inline constexpr std::size_t kMaxZones = 50;

void ShowMousePointer();
void HideMousePointer();
// Confines the pointer to x (left−1)·8 … (left+columns−2)·8, y (top−1)·8 … (top+rows−2)·8.
void SetMouseWindow(int top, int left, int rows, int columns);
void AddMouseZone(int top, int left, int rows, int columns, int character, int scanCode);
int MouseZoneCount();
// The same count without a check point, for observers that run inside a platform wait.
int RegisteredZoneCount();
// Drops the n most recently added zones (all of them when n is larger).
void RemoveMouseZones(int n);
// True when a key waits, or when a click on one of the last n zones was turned into its key
// (which then replaces the keyboard buffer). A poll that finds nothing first waits for input.
bool PollMouseZones(int n);

// No zones, nothing delivered: the kit's state at program start.
void ResetMouse();

}  // namespace mouse
