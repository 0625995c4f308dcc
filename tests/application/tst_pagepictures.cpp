// The pictures of the application pages drawn in code: each grows with its font (so it never
// squeezes its words at a larger font) and draws at the size it asks for.
#include "application/BrakeTimingPicture.h"
#include "application/DigitalCamPicture.h"
#include "application/ModuloPicture.h"
#include "application/MotorLoadPicture.h"
#include "application/ProfileShapePicture.h"
#include "application/SecondSensorPicture.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace quorra;

namespace {

using MakePicture = std::function<PagePicture *()>;

// ProfileShapePicture takes its shape through a setter, so it can't be written as a bare new
// expression like the other pictures. This does both steps and hands the picture to the caller,
// who must delete it.
PagePicture *profile(ProfileShapePicture::Shape shape)
{
    auto *p = new ProfileShapePicture;
    p->setShape(shape);
    return p;
}

// The pixels of the picture's drawing: those that differ from its background.
int drawnPixels(QWidget &w)
{
    // The grab renders the widget at its current size, so the caller must resize the picture
    // before calling this. A size left over from an earlier font would make the count meaningless.
    const QImage image = w.grab().toImage();
    // The test assumes the picture is filled with its palette's Window colour. Any pixel that
    // differs counts once, including the blended edges of smoothed lines and letters.
    const QRgb background = w.palette().color(QPalette::Window).rgb();
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            drawn += image.pixel(x, y) != background;
    }
    return drawn;
}

} // namespace

// QTest keeps column values in QVariants, so QFETCH can return the factory only if its type is
// declared as a metatype. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(MakePicture)

class TstPagePictures : public QObject {
    Q_OBJECT
private slots:
    void picturesGrowWithTheirFont_data()
    {
        QTest::addColumn<MakePicture>("make");
        QTest::newRow("brake timing") << MakePicture([] { return new BrakeTimingPicture; });
        QTest::newRow("digital CAM") << MakePicture([] { return new DigitalCamPicture; });
        QTest::newRow("trapezoidal") << MakePicture([] { return profile(ProfileShapePicture::Trapezoidal); });
        QTest::newRow("S-curve") << MakePicture([] { return profile(ProfileShapePicture::SCurve); });
        QTest::newRow("constant time") << MakePicture([] { return profile(ProfileShapePicture::ConstantTime); });
        QTest::newRow("constant slope") << MakePicture([] { return profile(ProfileShapePicture::ConstantSlope); });
        QTest::newRow("modulo") << MakePicture([] { return new ModuloPicture; });
        QTest::newRow("motor and load") << MakePicture([] { return new MotorLoadPicture; });
        QTest::newRow("second sensor") << MakePicture([] { return new SecondSensorPicture; });
    }

    void picturesGrowWithTheirFont()
    {
        QFETCH(MakePicture, make);
        std::unique_ptr<PagePicture> picture(make());
        QFont font = picture->font();
        font.setPixelSize(10);
        picture->setFont(font);
        const QSize small = picture->sizeHint();
        picture->resize(small);
        const int drawnSmall = drawnPixels(*picture);
        font.setPixelSize(20);
        picture->setFont(font);
        const QSize large = picture->sizeHint();
        picture->resize(large);
        const int drawnLarge = drawnPixels(*picture);

        QCOMPARE(picture->minimumSizeHint(), large);
        // Doubling the font should nearly double the picture; 1.7 leaves room for rounding and
        // fixed parts. The division is integral: a small width of 101 requires 1717 / 10 = 171.
        QVERIFY2(large.width() >= small.width() * 17 / 10 && large.height() >= small.height() * 17 / 10,
                 qPrintable(QStringLiteral("%1x%2 at 10 px, %3x%4 at 20 px")
                                .arg(small.width())
                                .arg(small.height())
                                .arg(large.width())
                                .arg(large.height())));
        QVERIFY(drawnSmall > 0);
        QVERIFY(drawnLarge > drawnSmall);
        QVERIFY(!picture->accessibleName().isEmpty());
        // Every entry of words() must also appear in the accessible description, so a screen
        // reader can get the same terms. An empty list passes this loop.
        for (const QString &word : picture->words())
            QVERIFY2(picture->accessibleDescription().contains(word), qPrintable(word));
    }
};

QObject *makePagePictureTests() { return new TstPagePictures; }

#include "tst_pagepictures.moc"
