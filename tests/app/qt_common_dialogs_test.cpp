#include "app/qt_common_dialogs.h"
#include "core/render/font_substitutes.h"
#include "test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QFileDialog>
#include <QDeadlineTimer>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace zkr {
namespace {

// Runs act on the first modal dialog of type T once it shows (the dialog under test blocks
// the test in its own event loop meanwhile). The dialog is acted on only once it is the active
// window, as a user sees it: before that, where the keyboard focus sits depends on when the
// window system's activation arrives, and Qt's file dialog leaves a focused name box alone in
// selectFile. A dialog that never shows, or that stays open after act, is failed and closed
// after a while, so a broken test fails instead of hanging or leaving a poll for the next one.
template <typename T>
void whenShown(std::function<void(T *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    auto deadline = std::make_shared<QDeadlineTimer>(20000);
    auto acted = std::make_shared<bool>(false);
    auto answered = std::make_shared<QPointer<QDialog>>();
    QObject::connect(poll, &QTimer::timeout, [poll, act, deadline, acted, answered] {
        const auto finish = [poll] {
            poll->stop();
            poll->deleteLater();
        };
        if (*acted) {
            if (!*answered || !(*answered)->isVisible()) {
                finish();
            } else if (deadline->hasExpired()) {
                finish();
                ADD_FAILURE() << "the dialog stayed open after the test answered it";
                (*answered)->reject();
            }
            return;
        }
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (dialog && dialog->isActiveWindow()) {
            *acted = true;
            *answered = dialog;
            *deadline = QDeadlineTimer(20000);
            act(dialog);
            if (!*answered || !(*answered)->isVisible())
                finish();
        } else if (deadline->hasExpired()) {
            finish();
            ADD_FAILURE() << "the dialog never showed";
            if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                other->reject();
        }
    });
    poll->start();
}

// Types name into the file dialog's name box, as a user does.
bool typeFileName(QFileDialog *dialog, const QString &name)
{
    auto *box = dialog->findChild<QLineEdit *>("fileNameEdit");
    if (!box) {
        ADD_FAILURE() << "no name box";
        return false;
    }
    box->clear();
    QTest::keyClicks(box, name);
    return true;
}

class QtCommonDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        const auto *info = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(test::sandboxFolder()) / "dialogs" / info->name();
        fs::create_directories(folder_);
        window_.show();
    }

    fs::path folder_;
    QMainWindow window_;
    QtCommonDialogs dialogs_{&window_};
};

TEST_F(QtCommonDialogsTest, MessageBoxShowsTheExactTextTitleIconAndButtons)
{
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    Qt::TextFormat format = Qt::AutoText;
    whenShown<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        buttons = box->standardButtons();
        format = box->textFormat();
        box->button(QMessageBox::No)->click();
    });
    const MessageAnswer answer = dialogs_.messageBox(
        {"Do you wish to save the current diagram?\r\n<b>tree</b>", "Zelkora", MessageIcon::Question,
         MessageButtons::YesNoCancel});
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_EQ(text, "Do you wish to save the current diagram?\n<b>tree</b>");
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, "Zelkora");
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

TEST_F(QtCommonDialogsTest, SaveDialogTakesTheOptionsAndAddsTheExtension)
{
    QStringList filters;
    QString selectedFilter, directory, title;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        filters = dialog->nameFilters();
        selectedFilter = dialog->selectedNameFilter();
        directory = dialog->directory().absolutePath();
        title = dialog->windowTitle();
        if (typeFileName(dialog, "tree"))
            static_cast<QDialog *>(dialog)->accept();
        else
            static_cast<QDialog *>(dialog)->reject();
    });
    FileDialogRequest request;
    request.title = "Save Diagram As";
    request.filter = "ZKR Diagrams (*.zkr)|*.zkr|All Files (*.*)|*.*";
    request.filterIndex = 2;
    request.initialFolder = folder_.string();
    request.defaultExtension = "zkr";
    request.confirmOverwrite = true;
    const auto result = dialogs_.saveFile(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->path, (folder_ / "tree.zkr").string());
    EXPECT_EQ(result->filterIndex, 2);
    EXPECT_EQ(title, "Save Diagram As");
    EXPECT_EQ(filters, QStringList({"ZKR Diagrams (*.zkr)", "All Files (*)"}));
    EXPECT_EQ(selectedFilter, "All Files (*)");
    EXPECT_EQ(directory, QString::fromStdString(folder_.string()));
}

TEST_F(QtCommonDialogsTest, NameWithoutExtensionTakesThePickedFileTypes)
{
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        // Picked as a user does: three steps down the file-type list, from JPEG to SVG.
        auto *types = dialog->findChild<QComboBox *>("fileTypeCombo");
        if (!types) {
            ADD_FAILURE() << "no file-type list";
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        for (int step = 0; step < 3; ++step)
            QTest::keyClick(types, Qt::Key_Down);
        // Then the name typed into the name box, without an extension.
        if (typeFileName(dialog, "tree"))
            static_cast<QDialog *>(dialog)->accept();
        else
            static_cast<QDialog *>(dialog)->reject();
    });
    FileDialogRequest request;
    request.title = "Export Tree Diagram";
    request.filter = "JPEG Files (*.jpg)|*.jpg|Bitmap Files (*.bmp)|*.bmp|PNG Files (*.png)|*.png|"
                     "SVG Files (*.svg)|*.svg";
    request.filterIndex = 1;
    request.initialFolder = folder_.string();
    request.defaultExtension = "jpg";
    const auto result = dialogs_.saveFile(request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->path, (folder_ / "tree.svg").string());
    EXPECT_EQ(result->filterIndex, 4);
}

TEST_F(QtCommonDialogsTest, SaveDialogConfirmsOverwriteOnlyWhenAsked)
{
    // Qt's dialog adds the suffix before its overwrite question, so setting both is what makes
    // the question name the file that will really be written. Driving the question itself races
    // with the dialog's background folder listing, so the options are checked instead.
    for (const bool confirm : {true, false}) {
        bool asksBeforeOverwrite = !confirm;
        QString suffix;
        whenShown<QFileDialog>([&](QFileDialog *dialog) {
            asksBeforeOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            suffix = dialog->defaultSuffix();
            dialog->reject();
        });
        FileDialogRequest request;
        request.filter = "ZKR Diagrams|*.zkr";
        request.initialFolder = folder_.string();
        request.defaultExtension = ".zkr";
        request.confirmOverwrite = confirm;
        EXPECT_FALSE(dialogs_.saveFile(request));
        EXPECT_EQ(asksBeforeOverwrite, confirm);
        EXPECT_EQ(suffix, "zkr");
    }
}

TEST_F(QtCommonDialogsTest, OpenDialogWantsAnExistingFileAndCancelIsNothing)
{
    // What the user picks is read back from Qt's own dialog, whose background folder listing
    // makes picking a file in a test racy; the path handling after it is tested on its own.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode accept = QFileDialog::AcceptSave;
    QString directory;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        mode = dialog->fileMode();
        accept = dialog->acceptMode();
        directory = dialog->directory().absolutePath();
        dialog->reject();
    });
    FileDialogRequest request;
    request.filter = "ZKR Diagrams (*.zkr)|*.zkr";
    request.initialFolder = folder_.string();
    request.fileMustExist = true;
    EXPECT_FALSE(dialogs_.openFile(request));
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(accept, QFileDialog::AcceptOpen);
    EXPECT_EQ(directory, QString::fromStdString(folder_.string()));
}

TEST_F(QtCommonDialogsTest, ColourDialogStartsFromTheColourAndSeedsTheCustomColours)
{
    CustomColours custom{};
    for (size_t i = 0; i < custom.size(); ++i)
        custom[i] = ColourRef(0x00010203u * (i + 1));
    QtCommonDialogs dialogs(&window_, custom);
    QColor initial;
    whenShown<QColorDialog>([&](QColorDialog *dialog) {
        initial = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    EXPECT_EQ(dialogs.chooseColour(0x00FF8000u), 0x00332211u);
    EXPECT_EQ(initial, QColor(0x00, 0x80, 0xFF));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(QColorDialog::customColor(i), colourFromRef(custom[size_t(i)], custom)) << i;

    whenShown<QColorDialog>([](QColorDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs.chooseColour(0));
}

TEST_F(QtCommonDialogsTest, FontDialogGivesTheChoiceWithoutEffects)
{
    bool effectsShown = true;
    QFont initial;
    whenShown<QFontDialog>([&](QFontDialog *dialog) {
        initial = dialog->currentFont();
        effectsShown = false;
        for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
            effectsShown = effectsShown || box->isVisibleTo(dialog);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(14);
        font.setItalic(true);
        dialog->setCurrentFont(font);
        dialog->accept();
    });
    FontSpec current;
    current.face = "DejaVu Sans";
    current.size = 9;
    current.bold = true;
    const auto choice = dialogs_.chooseFont(current);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->face, "DejaVu Sans");
    EXPECT_EQ(choice->sizeTenths, 140);
    EXPECT_TRUE(choice->italic);
    EXPECT_FALSE(effectsShown);
    EXPECT_EQ(initial.pointSize(), 9);
    EXPECT_TRUE(initial.bold());

    whenShown<QFontDialog>([](QFontDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs_.chooseFont(current));
}

TEST_F(QtCommonDialogsTest, FontDialogOpensOnTheStyleAndOkAloneKeepsIt)
{
    registerFontSubstitutes();
    const bool verdanaInstalled = QFontDatabase::hasFamily(QStringLiteral("Verdana"));
    struct Case {
        std::string face;
        double size;
        bool bold, italic;
        QString shownFamily;
    };
    const Case cases[] = {
        // The default diagram's caption and probability styles, whatever is installed.
        {"Verdana", 10, true, false, verdanaInstalled ? "Verdana" : "DejaVu Sans"},
        {"Verdana", 8, false, true, verdanaInstalled ? "Verdana" : "DejaVu Sans"},
        {"DejaVu Sans", 8.25, true, true, "DejaVu Sans"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.face + " " + std::to_string(c.size));
        QFont shown;
        whenShown<QFontDialog>([&](QFontDialog *dialog) {
            shown = dialog->currentFont();
            dialog->accept();
        });
        FontSpec current;
        current.face = c.face;
        current.size = c.size;
        current.bold = c.bold;
        current.weight = c.bold ? 700 : 400;
        current.italic = c.italic;
        const auto choice = dialogs_.chooseFont(current);
        EXPECT_EQ(shown.family(), c.shownFamily);
        EXPECT_EQ(shown.bold(), c.bold);
        EXPECT_EQ(shown.italic(), c.italic);
        EXPECT_EQ(shown.pointSize(), int(c.size));
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->face, c.face);
        EXPECT_EQ(choice->sizeTenths, int(std::lround(c.size * 10)));
        EXPECT_EQ(choice->bold, c.bold);
        EXPECT_EQ(choice->italic, c.italic);
    }
}

TEST_F(QtCommonDialogsTest, CancelledPrintDialogChoosesNoPrinter)
{
    whenShown<QDialog>([](QDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs_.print());
}

}  // namespace
}  // namespace zkr
