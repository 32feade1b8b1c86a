#pragma once

#include "edgeline.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A shown 855 x 255 twip Edgeline (57 x 17 pixels at 15 twips per pixel) on a host window.
class EdgelineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(300, 120);
        box = new Edgeline(host.get());
        box->setObjectName("probText");
        box->setGeometryTwips(150, 150, 855, 255);
        host->show();
    }

    static double tpp() { return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX(); }

    QWidget *content() const { return box->findChild<QWidget *>("content"); }
    QImage picture() const { return box->grab().toImage(); }
    // The surface shows its own background (the button face) where nothing is drawn.
    QColor surface() const { return box->palette().color(QPalette::Button); }

    // Every pixel of the one-pixel ring, clockwise from the top-left corner.
    static QList<QPoint> ring(QSize size)
    {
        QList<QPoint> points;
        const int r = size.width() - 1, b = size.height() - 1;
        for (int x = 0; x <= r; ++x) points << QPoint(x, 0);
        for (int y = 1; y <= b; ++y) points << QPoint(r, y);
        for (int x = r - 1; x >= 0; --x) points << QPoint(x, b);
        for (int y = b - 1; y > 0; --y) points << QPoint(0, y);
        return points;
    }

    std::unique_ptr<QWidget> host;
    Edgeline *box = nullptr;
};
