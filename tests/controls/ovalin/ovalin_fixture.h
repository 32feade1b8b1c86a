#pragma once

#include "ovalin.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

// A shown Ovalin on its own host window, with its parts and their places in twips.
class OvalinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(400, 200);
        box = new Ovalin(host.get());
        box->move(10, 10);
        host->show();
    }

    static double tppX() { return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchX(); }
    static double tppY() { return 1440.0 / QGuiApplication::primaryScreen()->logicalDotsPerInchY(); }

    QWidget *part(const char *name) const { return box->findChild<QWidget *>(name); }

    // A part's pixel place, in twips.
    QRectF twips(const char *name) const
    {
        const QRect r = part(name)->geometry();
        return QRectF(r.x() * tppX(), r.y() * tppY(), r.width() * tppX(), r.height() * tppY());
    }

    std::unique_ptr<QWidget> host;
    Ovalin *box = nullptr;
};
