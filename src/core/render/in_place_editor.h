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

    // The settings the renderer makes on every editor, a few at a time: each the same as the
    // single settings in this order, for editors that take them in one go.
    virtual void setLook(const FontSpec &font, ColourRef foreColour, ColourRef backColour, int alignment, int node,
                         char letter)
    {
        setFont(font);
        setForeColor(foreColour);
        setBackColor(backColour);
        setAlignment(alignment);
        setNodeTag(node, letter);
    }
    virtual void setSize(double width, double height)
    {
        setWidth(width);
        setHeight(height);
    }
    // Centred on centreX at the width the editor reports.
    virtual void setPlace(double centreX, double top)
    {
        setLeft(centreX - width() / 2);
        setTop(top);
    }
    virtual void show(const std::string &text)
    {
        setText(text);
        setVisible(true);
    }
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
