#pragma once
// The live interface as indented text, one line per active element in draw order:
//
//   HUD  rect=(0, 0, 1280, 720)
//     HUD/Coins  rect=(20, 20, 200, 60) image="coin" fill=0.5 alpha=0.8
//       HUD/Coins/Count  rect=(90, 30, 120, 40) text="1235"
//
// Rectangles are screen pixels (x, y from the top-left, width, height; world-space
// canvases: the projected bounds, or the canvas-unit rectangle when there is no camera),
// rounded to 0.01. Alpha is printed when below 1. Components can add their own state.
#include <string>

namespace platform::ui {

class UiModule;

// Implemented by components that show state in the dump ("state=Active").
class IDumpDetails {
public:
    virtual ~IDumpDetails() = default;
    virtual std::string DumpDetails() const = 0;
};

std::string DumpTree(const UiModule& ui);

}  // namespace platform::ui
