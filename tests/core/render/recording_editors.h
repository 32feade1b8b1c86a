/*
 * Keeps the last value given to each editor setter in a public field, and keeps the editors in the
 * order they were asked for, captions apart from probabilities, so that a test can follow the
 * renderer's walk by index.
 */
#pragma once

// In-place editors that record what the renderer asks of them, for tests of the edit view.
#include "core/render/in_place_editor.h"

#include <cmath>
#include <deque>
#include <string>

namespace zkr::test {

struct RecordedEditor : InPlaceEditor {
    std::string tag, text;
    FontSpec font;
    ColourRef fore = 1, back = 1;
    int alignment = -1, maxLen;
    double left = 0, top = 0, w = 0, h = 0;
    bool visible = false;
    explicit RecordedEditor(int maxLength) : maxLen(maxLength) {}
    void setFont(const FontSpec &f) override { font = f; }
    void setForeColor(ColourRef c) override { fore = c; }
    void setBackColor(ColourRef c) override { back = c; }
    void setAlignment(int a) override { alignment = a; }
    void setTag(const std::string &t) override { tag = t; }
    void setText(const std::string &t) override { text = t; }
    int maxLength() const override { return maxLen; }
    // A width of 100 twips is kept as 105, which is 7 pixels, so code that centres an editor has
    // to read width() back.
    void setWidth(double v) override { w = std::round(v / 15) * 15; }  // whole pixels, as a widget
    double width() const override { return w; }
    void setHeight(double v) override { h = v; }
    void setLeft(double v) override { left = v; }
    void setTop(double v) override { top = v; }
    void setVisible(bool v) override { visible = v; }
};

struct RecordingLoader : EditorLoader {
    // A deque leaves references to its elements valid while it grows at the end, so editors handed
    // out earlier stay usable.
    std::deque<RecordedEditor> captions, probabilities;
    InPlaceEditor &loadCaptionEditor() override { return captions.emplace_back(25); }
    InPlaceEditor &loadProbabilityEditor() override { return probabilities.emplace_back(4); }
};

}  // namespace zkr::test
