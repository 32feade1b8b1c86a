#pragma once

#include "core/model/diagram_document.h"

#include <string>

namespace zkr {

// One shown in-place editor as the renderer sees it: the settings it makes on a freshly loaded
// element, all positions and sizes in twips. The canvas implements it over its control arrays;
// tests implement it to record what the renderer asked for.
class InPlaceEditor {
public:
    virtual ~InPlaceEditor() = default;
    virtual void setFont(const FontSpec &font) = 0;
    // ForeColor of a caption editor, FontColor of a probability editor.
    virtual void setForeColor(ColourRef colour) = 0;
    virtual void setBackColor(ColourRef colour) = 0;
    virtual void setAlignment(int alignment) = 0;  // 0 left, 1 right, 2 centred
    virtual void setTag(const std::string &tag) = 0;
    // The Tag of a node's label: its index and the letter of the label's kind ("12S").
    virtual void setNodeTag(int node, char letter) { setTag(std::to_string(node) + letter); }
    virtual void setText(const std::string &text) = 0;
    virtual int maxLength() const = 0;
    virtual void setWidth(double width) = 0;
    // The width the editor reports after a set, which may differ from the one asked for.
    virtual double width() const = 0;
    virtual void setHeight(double height) = 0;
    virtual void setLeft(double left) = 0;
    virtual void setTop(double top) = 0;
    virtual void setVisible(bool visible) = 0;
};

// Where the edit view loads its editors: new elements of the caption array and of the
// probability array, each starting from its array's template settings. A load that fails
// throws.
class EditorLoader {
public:
    virtual ~EditorLoader() = default;
    virtual InPlaceEditor &loadCaptionEditor() = 0;
    virtual InPlaceEditor &loadProbabilityEditor() = 0;
};

}  // namespace zkr
