// Widget tests of diagDraw on picCanvas with the real editor controls.
#include "diagrams.h"

#include "render/canvas/control_properties.h"
#include "render/canvas/diagram_canvas.h"
#include "render/canvas/editor_factories.h"
#include "render/canvas/pic_canvas.h"
#include "render/diagram_renderer.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace zkr {
namespace {

struct Recorder : StatusLine, ProblemReporter, SettingsStore, MenuItemStates {
    std::vector<std::pair<int, std::string>> statuses;
    std::vector<std::pair<int, std::string>> errors;  // number, source
    std::map<std::string, std::string> settings;
    std::map<std::string, bool> checks;
    void statusHandler(std::int32_t code, const std::string &m) override { statuses.emplace_back(code, m); }
    std::int16_t reportError(ProblemKind kind, std::int32_t n, const std::string &, const std::string &src) override
    {
        EXPECT_EQ(kind, ProblemKind::Unexpected);
        errors.emplace_back(n, src);
        return 0;
    }
    std::string readSetting(const std::string &n, const std::string &d) override
    {
        auto it = settings.find(n);
        return it == settings.end() ? d : it->second;
    }
    void writeSetting(const std::string &n, const std::string &v) override { settings[n] = v; }
    void menubarItemStateSet(const std::string &k, bool c) override { checks[k] = c; }
    bool menubarItemStateGet(const std::string &k) override { return checks[k]; }
    void setItemEnabled(const std::string &, bool) override {}
    bool itemEnabled(const std::string &) override { return true; }
};

class CanvasTest : public ::testing::Test {
protected:
    DiagramDocument doc = test::defaultDiagram();
    AppState state;
    Recorder host;
    QWidget window;
    PicCanvas *canvas = new PicCanvas(&window);
    DiagramCanvas view{canvas, &doc, &state, CanvasServices{&host, &host, &host, &host},
                       captionEditorFactory(), probabilityEditorFactory(), TwipsPerPixel{}};

    void SetUp() override { window.show(); }

    QString tag(QWidget *w) const { return controlProperty(w, "Tag").toString(); }
    QString text(QWidget *w) const { return controlProperty(w, "Text").toString(); }
};

TEST_F(CanvasTest, TemplatesCarryTheirSettingsAndStayHidden)
{
    QWidget *cap = view.capText().element(0), *prob = view.probText().element(0);
    ASSERT_TRUE(cap && prob);
    EXPECT_FALSE(cap->isVisible());
    EXPECT_EQ(cap->size(), QSize(61, 17)) << "915 x 255 twips";
    EXPECT_EQ(controlProperty(cap, "MaxLength").toInt(), 25);
    EXPECT_EQ(controlProperty(cap, "ButtonWidth").toInt(), 250);
    EXPECT_EQ(controlProperty(cap, "InnerWidth").toInt(), 855);
    EXPECT_EQ(controlProperty(cap, "BorderStyle").toInt(), 3);
    EXPECT_EQ(controlProperty(cap, "BorderColor").toUInt(), 0xC0C0C0u);
    EXPECT_EQ(controlProperty(prob, "MaxLength").toInt(), 4);
    EXPECT_EQ(controlProperty(prob, "BorderStyle").toInt(), 2);
    EXPECT_EQ(controlProperty(prob, "BorderColor").toUInt(), 0xC0C0C0u);
    EXPECT_EQ(prob->size(), QSize(57, 17)) << "855 x 255 twips";
}

TEST_F(CanvasTest, EditViewOfTheDefaultDocument)
{
    doc.captionStyle.bordered = true;
    doc.invertHorizontally = true;
    view.diagDraw(EditView);
    ASSERT_EQ(view.capText().upperBound(), 2);
    ASSERT_EQ(view.probText().upperBound(), 2);
    EXPECT_TRUE(view.editorByTag(view.capText(), "1S"));
    EXPECT_TRUE(view.editorByTag(view.capText(), "2S"));
    EXPECT_TRUE(view.editorByTag(view.probText(), "1M"));
    EXPECT_FALSE(view.editorByTag(view.capText(), "3S")) << "no editors for dummies";
    for (int i = 1; i <= 2; ++i) {
        QWidget *e = view.capText().element(i);
        EXPECT_TRUE(e->isVisible());
        EXPECT_EQ(text(e), "");
        EXPECT_EQ(controlProperty(e, "Alignment").toInt(), 2);
        EXPECT_EQ(controlProperty(e, "MaxLength").toInt(), 25) << "inherited from the template";
    }
    // Mirrored: node 1 at x = 7500 - 2400 = 5100 twips = 340 px, centred on it.
    QWidget *e1 = view.editorByTag(view.capText(), "1S");
    EXPECT_NEAR(e1->x() + e1->width() / 2.0, 340, 1);

    const std::vector<std::pair<int, std::string>> expected = {
        {StatusClr, "Clearing canvas..."}, {StatusDrw, "Rendering tree diagram. Please wait..."}, {StatusOk, ""}};
    EXPECT_EQ(host.statuses, expected);
    EXPECT_TRUE(host.errors.empty());
    const std::map<std::string, bool> checks = {{"mnuCaptionsHide", false}, {"mnuProbabilitiesHide", false},
        {"mnuCaptionsBorder", true}, {"mnuProbabilitiesBorder", false}, {"mnuRTL", true}};
    EXPECT_EQ(host.checks, checks);
    EXPECT_EQ(canvas->image().pixel(480, 250) & 0xFFFFFF, 0u) << "root dot, mirrored";
}

TEST_F(CanvasTest, InViewPrintFollowsTheMode)
{
    EXPECT_FALSE(view.inViewPrint());
    view.diagDraw(PrintView);
    EXPECT_TRUE(view.inViewPrint());
    EXPECT_EQ(view.capText().upperBound(), 0) << "print view has no editors";
    EXPECT_EQ(view.probText().upperBound(), 0);
    view.diagDraw(EditView);
    EXPECT_FALSE(view.inViewPrint());
    view.diagDraw(PrintView);
    view.diagDraw(ResizePreview);
    EXPECT_FALSE(view.inViewPrint());
}

TEST_F(CanvasTest, GuidelinesFollowTheSetting)
{
    host.settings["viewGuidelines"] = "1";
    view.diagDraw(EditView);
    EXPECT_EQ(canvas->image().pixel(20, 420), qRgb(194, 194, 194));
    host.settings["viewGuidelines"] = "0";
    view.diagDraw(EditView);
    EXPECT_EQ(canvas->image().pixel(20, 420), qRgb(255, 255, 255));
}

TEST_F(CanvasTest, EditorsOfARedrawBehaveAsFreshOnes)
{
    doc = test::coinToss();
    view.diagDraw(EditView);
    QWidget *first = view.editorByTag(view.capText(), "3S");
    const QRect fresh = first->geometry();
    // A user's changes on the editors of one redraw: typing, a wider box, the menu button.
    for (int i = 1; i <= view.capText().upperBound(); ++i) {
        QWidget *e = view.capText().element(i);
        setControlProperty(e, "Text", "typed");
        setControlProperty(e, "InnerWidth", 3000);
        invokeControlMethod(e, "MenuShow");
    }
    doc.node(3).caption = "Edge";
    view.diagDraw(EditView);
    EXPECT_EQ(view.capText().upperBound(), 14);
    EXPECT_EQ(view.probText().upperBound(), 18) << "fractions have two editors";
    QWidget *again = view.editorByTag(view.capText(), "3S");
    ASSERT_TRUE(again);
    EXPECT_EQ(text(again), "Edge");
    EXPECT_EQ(text(view.editorByTag(view.capText(), "4S")), "Tails");
    EXPECT_EQ(again->y(), fresh.y());
    EXPECT_NEAR(again->x() + again->width() / 2.0, fresh.x() + fresh.width() / 2.0, 1);

    // Events arrive through the array with the element's index, only from loaded elements.
    QSignalSpy events(&view.capText(), &ControlArray::elementEvent);
    const int index = view.capText().indexOf(again);
    setControlProperty(again, "Text", "x");
    ASSERT_GE(events.count(), 1);
    EXPECT_EQ(events.last().at(0).toInt(), index);
    EXPECT_EQ(events.last().at(1).toByteArray(), "Change");

    doc = test::defaultDiagram();
    view.diagDraw(EditView);
    events.clear();
    for (QWidget *w : canvas->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (view.capText().indexOf(w) < 0 && view.probText().indexOf(w) < 0)
            setControlProperty(w, "Text", "spare");
    EXPECT_EQ(events.count(), 0) << "unloaded elements raise nothing";
}

TEST_F(CanvasTest, AFailingStepEndsTheRenderWithAReportAndNoThrow)
{
    doc.node(6).parent = 99;
    EXPECT_NO_THROW(view.diagDraw(EditView));
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0].first, 9);
    ASSERT_FALSE(host.statuses.empty());
    EXPECT_EQ(host.statuses.back().first, StatusDrw) << "no OK after a failure";
    EXPECT_TRUE(host.checks.empty()) << "the render ended before the check marks";
}

}  // namespace
}  // namespace zkr
