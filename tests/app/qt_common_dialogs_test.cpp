#include "app/qt_common_dialogs.h"
#include "test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace zkr {
namespace {

// Runs act on the first modal dialog of type T once it shows (the dialog under test blocks
// the test in its own event loop meanwhile).
template <typename T>
void whenShown(std::function<void(T *)> act)
{
    auto *poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start();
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
        dialog->selectFile(QStringLiteral("tree"));
        static_cast<QDialog *>(dialog)->accept();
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

TEST_F(QtCommonDialogsTest, SaveDialogAsksAboutTheFileWithItsExtension)
{
    std::ofstream(folder_ / "old.zkr") << "x";
    QString question;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        whenShown<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            box->button(QMessageBox::No)->click();
        });
        dialog->selectFile(QStringLiteral("old"));
        static_cast<QDialog *>(dialog)->accept();  // returns once the question is answered; No keeps the dialog open
        if (dialog->isVisible())
            dialog->reject();
    });
    FileDialogRequest request;
    request.filter = "ZKR Diagrams|*.zkr";
    request.initialFolder = folder_.string();
    request.defaultExtension = "zkr";
    request.confirmOverwrite = true;
    EXPECT_FALSE(dialogs_.saveFile(request));
    EXPECT_TRUE(question.contains(QStringLiteral("old.zkr"))) << question.toStdString();
}

TEST_F(QtCommonDialogsTest, OpenDialogReturnsTheChosenFileAndCancelIsNothing)
{
    std::ofstream(folder_ / "a.zkr") << "x";
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenShown<QFileDialog>([&](QFileDialog *dialog) {
        mode = dialog->fileMode();
        dialog->selectFile(QStringLiteral("a.zkr"));
        static_cast<QDialog *>(dialog)->accept();
    });
    FileDialogRequest request;
    request.filter = "ZKR Diagrams (*.zkr)|*.zkr";
    request.initialFolder = folder_.string();
    request.fileMustExist = true;
    const auto chosen = dialogs_.openFile(request);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, (folder_ / "a.zkr").string());
    EXPECT_EQ(chosen->filterIndex, 1);
    EXPECT_EQ(mode, QFileDialog::ExistingFile);

    whenShown<QFileDialog>([](QFileDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs_.openFile(request));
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

TEST_F(QtCommonDialogsTest, CancelledPrintDialogChoosesNoPrinter)
{
    whenShown<QDialog>([](QDialog *dialog) { dialog->reject(); });
    EXPECT_FALSE(dialogs_.print());
}

}  // namespace
}  // namespace zkr
