#pragma once

// File > New from Experiment: the experiment described in a form, with a live preview of its
// tree (or its node count when it is large). The dialog only describes; the caller makes the
// document from experiment() once it is accepted.

#include "core/generate/experiment.h"
#include "core/model/twips_per_pixel.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
class QTableWidget;

namespace zkr {

class ExperimentDialog : public QDialog {
    Q_OBJECT
public:
    ExperimentDialog(TwipsPerPixel tpp, QWidget *parent = nullptr);

    // The experiment the form describes, or nothing, with `problem` set, when it describes none
    // or its tree would pass the node limit.
    std::optional<Experiment> experiment(std::string *problem = nullptr) const;

    // Trees up to this many nodes are previewed as a picture, larger ones by their count.
    static constexpr int kMostPreviewNodes = 200;

private:
    void updatePreview();
    std::optional<Experiment> described(std::string &problem) const;
    QWidget *trialsPage();
    QWidget *bagPage();
    QWidget *stagesPage();
    QWidget *shapePage();

    TwipsPerPixel m_tpp;
    QComboBox *m_kind = nullptr;
    QStackedWidget *m_pages = nullptr;
    QTableWidget *m_outcomes = nullptr;
    QSpinBox *m_trials = nullptr;
    QTableWidget *m_bag = nullptr;
    QSpinBox *m_draws = nullptr;
    QCheckBox *m_withoutReplacement = nullptr;
    QTableWidget *m_stages = nullptr;
    QComboBox *m_shape = nullptr;
    QSpinBox *m_shapeStages = nullptr;
    QLineEdit *m_stopAt = nullptr;
    QCheckBox *m_numbered = nullptr;
    QLabel *m_preview = nullptr;
    QLabel *m_info = nullptr;
    QWidget *m_ok = nullptr;
};

}  // namespace zkr
