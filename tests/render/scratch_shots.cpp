/*
 * Paints sample diagrams straight into 520 x 520 images and saves each as a PNG, with an enlarged
 * corner beside it. Nothing is asserted, so the test passes whatever is drawn.
 */
#include "diagrams.h"
#include "render/print_image.h"
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
using namespace zkr;
TEST(Shots, Dump) {
  auto shot=[&](const DiagramDocument&d,int mode,const char*name, RenderOptions o={}){
    // 3780 dots per metre is 96 dots per inch.
    QImage im(520,520,QImage::Format_RGB32); im.setDotsPerMeterX(3780); im.setDotsPerMeterY(3780); im.fill(Qt::white);
    QPainter p(&im); SurfaceState s; paintDiagram(p,d,mode,o,TwipsPerPixel{},s,nullptr); p.end();
    im.save(QString("/tmp/shots/")+name+".png");
    // Four times enlarged: 800 / 200 = 1200 / 300 = 4.
    im.copy(0,0,200,300).scaled(800,1200).save(QString("/tmp/shots/")+name+"_zoom.png");
  };
  shot(test::defaultDiagram(),1,"default_edit"); shot(test::defaultDiagram(),2,"default_print");
  shot(test::coinToss(),2,"coin_print"); shot(test::coinToss(),1,"coin_edit",RenderOptions{false,false,true});
  auto d=test::singleBranch(); test::setFraction(d.node(1),"1000","3"); d.probabilityStyle.colour=0xFF; shot(d,2,"frac");
}
