// The title logo's drawing string, one literal per letter.
#include "common/logo.h"

namespace common {
namespace {

// Every letter starts at its top-left corner, which is always a square corner. Its outline
// runs clockwise and comes back to that corner; "f1c0f1" then leaves a dark seed two pixels
// in on the diagonal, the fill floods the inside from there, and the stroke up from the seed
// repaints the seed and ends one pixel above the letter. The way on to the next letter is
// drawn in colour 144, the background: its first step wipes that pixel above the letter
// again, then it runs right and comes down onto the next corner, which the next outline
// repaints. A counter is walked round on a seam from the stem (the same stroke there and
// back), so it belongs to the one outline, and its own ring keeps the fill out.
constexpr std::string_view kTitleLogo =
    "bm40,160"
    // B, 29 wide: the outer edge with a notch at the waist, then the lower and the upper
    // counter, each on its seam.
    " c14 r22f5d12g3d2f4d15g5l23 u13 r8u7r9f3d6g3l9u5l8 u20 r8u5r8f3d4g3l8u5l8 u13"
    " f1c0f1p14,14 c14u3 c144u1r30d2"
    // U, 29 wide.
    " c14 r8d34f4r4e4u34 r8d41g5l18h5u41"
    " f1c0f1p14,14 c14u3 c144u1r30d2"
    // N, 30 wide: the diagonal as wide as the stems, with a notch above and one below.
    " c14 r9d11f12u23 r4f4d37g5l4 u11h12d23 l3h5u41"
    " f1c0f1p14,14 c14u3 c144u1r31d2"
    // T, 27 wide.
    " c14 r22f4d4l9 d35g3l2h3u35 l5h4u4"
    " f1c0f1p14,14 c14u3 c144u1r28d2"
    // E, 26 wide: a shorter middle arm.
    " c14 r21f4d4l17 d11r10f4d4l14 d11r17d4g4l16h5u41"
    " f1c0f1p14,14 c14u3 c144u1r27d2"
    // R, 28 wide: the bowl with a notch at the waist, the leg with a cut under the bowl,
    // then the counter on its seam. The way on leads back to the start of the second line.
    " c14 r21f6d11g3d2f3d21 l8u8h11d19 l3h5u28 r8u5r8f3d4g3l8u5l8 u13"
    " f1c0f1p14,14 c14u3 c144u1l160d55r2d2"
    // K, 29 wide: both arms meet the stem.
    " c14 r8d8e8r12g20 d6f20l12h8d8 l3h5u41"
    " f1c0f1p14,14 c14u3 c144u1r30d2"
    // N, 30 wide.
    " c14 r9d11f12u23 r4f4d37g5l4 u11h12d23 l3h5u41"
    " f1c0f1p14,14 c14u3 c144u1r31d2"
    // O, 29 wide: the outer edge, then the counter on its seam.
    " c14 r22f6d34g6l16h6 u17 r8u15r9f3d24g3l6h3u12l8 u23"
    " f1c0f1p14,14 c14u3 c144u1r30d2"
    // B, 29 wide.
    " c14 r22f5d12g3d2f4d15g5l23 u13 r8u7r9f3d6g3l9u5l8 u20 r8u5r8f3d4g3l8u5l8 u13"
    " f1c0f1p14,14 c14u3 c144u1r30d2"
    // E, 26 wide.
    " c14 r21f4d4l17 d11r10f4d4l14 d11r17d4g4l16h5u41"
    " f1c0f1p14,14 c14u3 c144u1r27d2"
    // L, 26 wide: the last letter only wipes the pixel above it.
    " c14 r8d38r13f4d4l20h5u41"
    " f1c0f1p14,14 c14u3 c144u1";

}  // namespace

std::string_view TitleLogo() {
  return kTitleLogo;
}

}  // namespace common
