#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QString>

#include <memory>

namespace zkr {

class SvgEngine;

// A paint device whose painter writes compact SVG: lines of one pen in a row become one path,
// boxes, circles and texts one element each, with only the attributes that differ from the
// document's defaults. Qt's own SVG generator repeats the whole painter state around every
// element, which for a diagram of two thousand nodes means megabytes and most of the time.
// Units are device pixels; the viewBox counts them and the width and height on paper follow
// from the resolution.
class SvgDevice : public QPaintDevice {
public:
    SvgDevice(QSize size, int dotsPerInch);
    ~SvgDevice() override;

    // The whole document with its <title> and <desc>, once painting has ended.
    QByteArray document(const QString &title, const QString &description) const;

    QPaintEngine *paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize m_size;
    int m_dpi;
    std::unique_ptr<SvgEngine> m_engine;
};

}  // namespace zkr
