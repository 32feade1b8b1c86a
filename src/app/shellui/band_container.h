#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QVBoxLayout;

namespace zkr {

// The bar container cReBar: bands stacked top to bottom, each on a row of its own ("MenuBar"
// with the menu bar, "ToolBar" with the buttons). Reports through bandsChanged() whenever a
// band is shown or hidden or its height changes, so the window can lay itself out again.
class BandContainer : public QWidget {
    Q_OBJECT
public:
    explicit BandContainer(QWidget *parent = nullptr);

    // Appends a band below the others; the key names it from then on.
    void addBand(const QString &key, QWidget *band);
    QWidget *band(const QString &key) const;
    QStringList bandKeys() const;

    // A band hidden here stays hidden until shown again, whatever its parent does.
    void setBandVisible(const QString &key, bool visible);
    bool isBandVisible(const QString &key) const;

    // The height the visible bands take, in pixels (0 when all are hidden).
    int bandsHeight() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void bandsChanged();

protected:
    bool event(QEvent *event) override;

private:
    void reportIfChanged();

    struct Band {
        QString key;
        QWidget *widget;
    };
    QList<Band> m_bands;
    QVBoxLayout *m_rows;
    int m_reportedHeight = -1;
};

}  // namespace zkr
