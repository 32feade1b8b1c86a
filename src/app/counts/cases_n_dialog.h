#pragma once

#include <QDialog>

#include <optional>

class QSpinBox;

namespace zkr {

// The small dialog of "counts out of N": a whole number from 1 to 1,000,000,000.
class CasesNDialog : public QDialog {
    Q_OBJECT
public:
    CasesNDialog(long long current, QWidget *parent = nullptr);

    QSpinBox *spinBox() const { return m_spin; }
    long long value() const;

private:
    QSpinBox *m_spin;
};

// Opens the dialog, modal; the N chosen, or nothing on Cancel.
std::optional<long long> askCasesN(QWidget *parent, long long current);

}  // namespace zkr
