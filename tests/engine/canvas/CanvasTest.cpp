#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Rasterise.h"

using namespace eng;

namespace {

constexpr float kPiF = 3.14159265358979f;

// Sum of alpha in pixels: the painted area.
double Area(const Image& im) {
    double sum = 0;
    for (size_t i = 3; i < im.pixels.size(); i += 4) sum += im.pixels[i] / 255.0;
    return sum;
}

int Alpha(const Image& im, int x, int y) { return im.At(x, y)[3]; }

Rgba Px(const Image& im, int x, int y) {
    const uint8_t* p = im.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

void ExpectColor(const Rgba& got, int r, int g, int b, int a, int tol = 2) {
    EXPECT_NEAR(got.r, r, tol);
    EXPECT_NEAR(got.g, g, tol);
    EXPECT_NEAR(got.b, b, tol);
    EXPECT_NEAR(got.a, a, tol);
}

}  // namespace

// ------------------------------------------------------------------------------------------- coverage

TEST(CanvasFill, AreaOfShapesMatchesGeometry) {
    struct Case {
        const char* name;
        std::function<void(Canvas&)> path;
        double area;
    };
    const Case cases[] = {
        {"square off the pixel grid", [](Canvas& c) { c.Rect(10.3f, 12.6f, 40.4f, 30.2f); }, 40.4 * 30.2},
        {"circle", [](Canvas& c) { c.Circle(50.2f, 49.7f, 31.3f); }, kPiF * 31.3 * 31.3},
        {"small circle", [](Canvas& c) { c.Circle(20.5f, 20.25f, 3.1f); }, kPiF * 3.1 * 3.1},
        {"ellipse", [](Canvas& c) { c.Ellipse(50, 50, 40, 12.5f); }, kPiF * 40 * 12.5},
        {"round rect", [](Canvas& c) { c.RoundRect(5, 5, 80, 60, 10); }, 80.0 * 60 - (4 - kPiF) * 100},
        {"triangle",
         [](Canvas& c) {
             c.MoveTo(10, 10);
             c.LineTo(90, 20);
             c.LineTo(30, 80);
         },
         0.5 * std::fabs(80.0 * 70 - 10.0 * 20)},
        {"rotated square",
         [](Canvas& c) {
             c.Translate(50, 50);
             c.Rotate(0.3f);
             c.Rect(-20, -20, 40, 40);
         },
         1600.0},
        // Control points 40 above the chord of 80 enclose 0.6 of the 80 x 40 box.
        {"cubic arch",
         [](Canvas& c) {
             c.MoveTo(10, 50);
             c.CubicTo(10, 10, 90, 10, 90, 50);
             c.ClosePath();
         },
         0.6 * 40 * 80},
    };
    for (const Case& k : cases) {
        Image im(100, 100);
        Canvas c(im, 1.f);
        c.SetFill(Color::Hex(0x336699));
        c.BeginPath();
        k.path(c);
        c.Fill();
        EXPECT_NEAR(Area(im), k.area, k.area * 0.01) << k.name;
    }
}

TEST(CanvasFill, EdgesAreAntiAliased) {
    Image im(40, 40);
    Canvas c(im, 1.f);
    c.SetFill(Color::Hex(0xffffff));
    c.BeginPath();
    c.Rect(10.5f, 10.f, 20.f, 20.f);
    c.Fill();
    EXPECT_EQ(Alpha(im, 9, 20), 0);
    EXPECT_NEAR(Alpha(im, 10, 20), 128, 2);  // half the pixel is inside
    EXPECT_EQ(Alpha(im, 11, 20), 255);
    EXPECT_NEAR(Alpha(im, 30, 20), 128, 2);
    EXPECT_EQ(Alpha(im, 31, 20), 0);

    // A circle's rim steps through in-between values, with no jump from empty to full along a row.
    Image disc(64, 64);
    Canvas d(disc, 1.f);
    d.BeginPath();
    d.Circle(32, 32, 25);
    d.Fill();
    int partial = 0;
    for (int x = 0; x < 64; ++x) {
        const int a = Alpha(disc, x, 20);
        if (a > 0 && a < 255) ++partial;
    }
    EXPECT_GE(partial, 2);
    EXPECT_EQ(Alpha(disc, 32, 32), 255);
}

TEST(CanvasFill, ShapesCrossingTheBordersFillExactlyTheirVisiblePart) {
    // Edges beyond the right and bottom borders must still close each row.
    Image im(50, 30);
    Canvas c(im, 1.f);
    c.BeginPath();
    c.Rect(-1000, -1000, 2000, 2000);
    c.Fill();
    EXPECT_DOUBLE_EQ(Area(im), 50.0 * 30);

    Image part(50, 50);
    Canvas p(part, 1.f);
    p.BeginPath();
    p.MoveTo(-50, 0);  // a right triangle cut by the left border at x = 0
    p.LineTo(50, 0);
    p.LineTo(50, 50);
    p.Fill();
    EXPECT_NEAR(Area(part), 1875.0, 1875.0 * 0.01);  // the part from x = 0 to 50 under y = (x + 50) / 2
    for (int y : {5, 20, 40}) {
        // Row y is covered from x = 2y - 50 (the hypotenuse) to 50.
        const double expected = 50.0 - std::max(0.0, 2.0 * (y + 0.5) - 50.0);
        double row = 0;
        for (int x = 0; x < 50; ++x) row += Alpha(part, x, y) / 255.0;
        EXPECT_NEAR(row, expected, 0.6) << "row " << y;
    }
}

TEST(CanvasFill, BadCoordinatesDrawNothingAndStayInBounds) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    Image im(20, 20);
    Canvas c(im, 1.f);
    c.BeginPath();
    c.MoveTo(1, 1);
    c.LineTo(nan, 5);
    c.LineTo(10, 10);
    c.Fill();
    c.BeginPath();
    c.Circle(inf, 3, 5);
    c.Circle(5, 5, nan);
    c.Fill();
    c.SetStroke(Color::Black(), nan);
    c.Stroke();
    EXPECT_EQ(Area(im), 0.0);

    // Huge but finite coordinates are fine and clip to the image.
    c.BeginPath();
    c.MoveTo(-3e30f, -3e30f);
    c.LineTo(3e30f, -3e30f);
    c.LineTo(3e30f, 3e30f);
    c.LineTo(-3e30f, 3e30f);
    c.Fill();
    EXPECT_NEAR(Area(im), 400.0, 0.5);

    Image empty;
    Canvas e(empty, 10.f);
    e.BeginPath();
    e.Circle(0, 0, 1);
    e.Fill();
    e.Stroke();
    EXPECT_TRUE(empty.Empty());
}

TEST(CanvasFill, NonZeroAndEvenOddOnARing) {
    auto draw = [](bool innerReversed, FillRule rule) {
        Image im(100, 100);
        Canvas c(im, 1.f);
        c.BeginPath();
        c.Circle(50, 50, 40);
        if (innerReversed) {
            c.MoveTo(70, 50);
            c.Arc(50, 50, 20, 2 * kPiF, 0, true);
            c.ClosePath();
        } else {
            c.Circle(50, 50, 20);
        }
        c.Fill(rule);
        return im;
    };
    const double ring = kPiF * (40 * 40 - 20 * 20);
    const double disc = kPiF * 40 * 40;

    Image sameNonZero = draw(false, FillRule::NonZero);
    EXPECT_EQ(Alpha(sameNonZero, 50, 50), 255);
    EXPECT_NEAR(Area(sameNonZero), disc, disc * 0.01);

    Image sameEvenOdd = draw(false, FillRule::EvenOdd);
    EXPECT_EQ(Alpha(sameEvenOdd, 50, 50), 0);
    EXPECT_EQ(Alpha(sameEvenOdd, 50, 80), 255);
    EXPECT_NEAR(Area(sameEvenOdd), ring, ring * 0.01);

    Image reversedNonZero = draw(true, FillRule::NonZero);  // an opposite inner circle cuts a hole
    EXPECT_EQ(Alpha(reversedNonZero, 50, 50), 0);
    EXPECT_NEAR(Area(reversedNonZero), ring, ring * 0.01);
}

// ---------------------------------------------------------------------------------------- transforms

TEST(CanvasTransform, TranslateRotateScalePlaceTheShape) {
    Image im(40, 40);
    Canvas c(im, 2.f);   // two pixels per unit
    c.Translate(10, 5);  // (20, 10) in pixels
    c.Rotate(kPiF / 2);  // +x now points down the screen
    c.Scale(2, 1);
    c.BeginPath();
    c.Rect(0, 0, 4, 2);
    c.Fill();
    // x 0..4, doubled and turned downwards: y 10..26 px; y 0..2, turned to the left: x 16..20 px.
    EXPECT_EQ(Alpha(im, 17, 11), 255);
    EXPECT_EQ(Alpha(im, 19, 25), 255);
    EXPECT_EQ(Alpha(im, 21, 18), 0);
    EXPECT_EQ(Alpha(im, 15, 18), 0);
    EXPECT_EQ(Alpha(im, 17, 9), 0);
    EXPECT_EQ(Alpha(im, 17, 27), 0);
    EXPECT_NEAR(Area(im), 64.0, 0.5);
}

TEST(CanvasTransform, SaveRestoreAndPointsKeepTheirTransform) {
    Image im(40, 40);
    Canvas c(im, 1.f);
    c.Save();
    c.Translate(20, 20);
    c.SetFill(Color::Hex(0xff0000));
    c.Save();
    c.Scale(3, 3);
    c.Restore();
    c.BeginPath();
    c.Rect(0, 0, 5, 5);  // the inner Scale was undone: 20..25
    c.Fill();
    c.Restore();
    c.Restore();  // one too many: harmless
    c.BeginPath();
    c.Rect(0, 0, 5, 5);  // back at the origin, with the default black fill
    c.Fill();
    ExpectColor(Px(im, 22, 22), 255, 0, 0, 255);
    ExpectColor(Px(im, 2, 2), 0, 0, 0, 255);
    EXPECT_EQ(Alpha(im, 27, 27), 0);
    EXPECT_NEAR(Area(im), 50.0, 0.01);

    // A point lands where the transform was when it was added, as on an HTML canvas.
    Image tri(40, 40);
    Canvas t(tri, 1.f);
    t.BeginPath();
    t.MoveTo(0, 0);
    t.LineTo(10, 0);
    t.Translate(0, 30);
    t.LineTo(10, 0);  // (10, 30)
    t.Fill();
    EXPECT_NEAR(Area(tri), 150.0, 1.5);
}

// ----------------------------------------------------------------------------------------- gradients

TEST(CanvasPaint, LinearGradientHitsItsStopsAndPadsBeyond) {
    Image im(120, 10);
    Canvas c(im, 1.f);
    c.SetFill(Paint::Linear(10, 0, 110, 0, {{0, Color::Hex(0xff0000)}, {1, Color::Hex(0x0000ff)}}));
    c.BeginPath();
    c.Rect(0, 0, 120, 10);
    c.Fill();
    ExpectColor(Px(im, 2, 5), 255, 0, 0, 255);      // before the start: first stop
    ExpectColor(Px(im, 10, 5), 255, 0, 0, 255, 4);  // at the start
    ExpectColor(Px(im, 60, 5), 128, 0, 128, 255, 4);
    ExpectColor(Px(im, 109, 5), 0, 0, 255, 255, 4);  // at the end
    ExpectColor(Px(im, 117, 5), 0, 0, 255, 255);

    // Three stops given out of order, and a gradient that follows the transform.
    Image moved(100, 10);
    Canvas m(moved, 1.f);
    m.Translate(50, 0);
    m.SetFill(Paint::Linear(0, 0, 40, 0,
                            {{1, Color::Hex(0x0000ff)}, {0, Color::Hex(0xff0000)}, {0.5f, Color::Hex(0x00ff00)}}));
    m.BeginPath();
    m.Rect(-50, 0, 100, 10);
    m.Fill();
    ExpectColor(Px(moved, 40, 5), 255, 0, 0, 255);
    ExpectColor(Px(moved, 70, 5), 0, 255, 0, 255, 8);
    ExpectColor(Px(moved, 95, 5), 0, 0, 255, 255);
}

TEST(CanvasPaint, RadialGradientCentreRimAndFocalPoint) {
    Image im(101, 101);
    Canvas c(im, 1.f);
    c.SetFill(Paint::Radial(50.5f, 50.5f, 40, {{0, Color::Hex(0xffffff)}, {1, Color::Hex(0x000000)}}));
    c.BeginPath();
    c.Rect(0, 0, 101, 101);
    c.Fill();
    ExpectColor(Px(im, 50, 50), 255, 255, 255, 255, 3);
    ExpectColor(Px(im, 70, 50), 128, 128, 128, 255, 5);  // halfway out
    ExpectColor(Px(im, 50, 95), 0, 0, 0, 255);           // past the rim
    EXPECT_EQ(Px(im, 30, 50).r, Px(im, 70, 50).r);       // symmetric

    // With a focal point the first stop sits at the focal point, the last still on the rim.
    Image f(101, 101);
    Canvas g(f, 1.f);
    g.SetFill(Paint::Radial(50.5f, 50.5f, 40, 30.5f, 50.5f, {{0, Color::Hex(0xffffff)}, {1, Color::Hex(0x000000)}}));
    g.BeginPath();
    g.Rect(0, 0, 101, 101);
    g.Fill();
    ExpectColor(Px(f, 30, 50), 255, 255, 255, 255, 4);
    EXPECT_LT(Px(f, 50, 50).r, 200);  // the centre is already darker
    EXPECT_LT(Px(f, 89, 50).r, 10);   // the far rim
    EXPECT_LT(Px(f, 10, 50).r, 10);   // the near rim
    EXPECT_GT(Px(f, 40, 50).r, Px(f, 60, 50).r);
}

TEST(CanvasPaint, FadeToTransparentKeepsItsColour) {
    Image im(100, 4);
    Canvas c(im, 1.f);
    c.SetFill(Paint::Linear(0, 0, 100, 0, {{0, Color::Hex(0xff8000)}, {1, Color::Hex(0xff8000, 0.f)}}));
    c.BeginPath();
    c.Rect(0, 0, 100, 4);
    c.Fill();
    const Rgba mid = Px(im, 50, 2);
    EXPECT_NEAR(mid.a, 128, 4);
    EXPECT_NEAR(mid.r, 255, 2);  // straight alpha: no darkening towards transparent
    EXPECT_NEAR(mid.g, 128, 3);
}

// ------------------------------------------------------------------------------------------- blending

TEST(CanvasPaint, SourceOverInStraightAlpha) {
    Image im(10, 10);
    Canvas c(im, 1.f);
    c.SetFill(Color::Hex(0xff0000, 0.5f));
    c.BeginPath();
    c.Rect(0, 0, 5, 10);
    c.Fill();
    ExpectColor(Px(im, 2, 2), 255, 0, 0, 128);  // over nothing: colour kept, alpha halved

    c.SetFill(Color::Hex(0x0000ff));
    c.BeginPath();
    c.Rect(5, 0, 5, 10);
    c.Fill();
    c.SetFill(Color::Hex(0xff0000));
    c.SetGlobalAlpha(0.5f);
    c.BeginPath();
    c.Rect(5, 0, 5, 10);
    c.Fill();
    ExpectColor(Px(im, 7, 2), 128, 0, 127, 255);  // half red over opaque blue

    c.SetFill(Color::Hex(0x00ff00));
    c.SetGlobalAlpha(1.f);
    c.BeginPath();
    c.Rect(0, 0, 5, 5);
    c.Fill();
    c.SetFill(Color::Hex(0x0000ff, 0.5f));
    c.BeginPath();
    c.Rect(0, 5, 5, 5);
    c.Fill();
    ExpectColor(Px(im, 2, 2), 0, 255, 0, 255);
    // Half blue over half red: alpha 0.75, colour two thirds blue.
    ExpectColor(Px(im, 2, 7), 85, 0, 170, 191);
}

// ------------------------------------------------------------------------------------------- strokes

TEST(CanvasStroke, WidthAndCaps) {
    struct Case {
        LineCap cap;
        double extra;  // area the two caps add
    };
    const Case cases[] = {{LineCap::Butt, 0}, {LineCap::Round, kPiF * 3 * 3}, {LineCap::Square, 2 * 3 * 6}};
    for (const Case& k : cases) {
        Image im(100, 100);
        Canvas c(im, 1.f);
        c.SetStroke(Color::Black(), 6, k.cap);
        c.BeginPath();
        c.MoveTo(10, 50.3f);
        c.LineTo(90, 50.3f);
        c.Stroke();
        double column = 0;
        for (int y = 0; y < 100; ++y) column += Alpha(im, 50, y) / 255.0;
        EXPECT_NEAR(column, 6.0, 0.02) << static_cast<int>(k.cap);
        EXPECT_NEAR(Area(im), 80 * 6 + k.extra, (80 * 6 + k.extra) * 0.01) << static_cast<int>(k.cap);
    }
}

TEST(CanvasStroke, ClosedCurveIsARingAndTheTransformScalesTheWidth) {
    Image im(100, 100);
    Canvas c(im, 2.f);
    c.SetStroke(Color::Black(), 2);  // 4 px
    c.BeginPath();
    c.Circle(25, 25, 15);  // radius 30 px
    c.Stroke();
    const double ring = 2 * kPiF * 30 * 4;
    EXPECT_NEAR(Area(im), ring, ring * 0.01);
    EXPECT_EQ(Alpha(im, 50, 50), 0);
    EXPECT_EQ(Alpha(im, 80, 50), 255);
}

TEST(CanvasStroke, TightCornersHaveNoHolesAndJoinsDiffer) {
    // A zigzag far sharper than its width: the inside of each corner must stay solid.
    Image im(100, 100);
    Canvas c(im, 1.f);
    c.SetStroke(Color::Black(), 10, LineCap::Butt, LineJoin::Round);
    c.BeginPath();
    c.MoveTo(10, 90);
    c.LineTo(30, 10);
    c.LineTo(50, 90);
    c.LineTo(70, 10);
    c.Stroke();
    for (int y = 12; y < 30; y += 3) EXPECT_EQ(Alpha(im, 30, y), 255) << y;
    for (int y = 70; y < 88; y += 3) EXPECT_EQ(Alpha(im, 50, y), 255) << y;

    // Outer corner of a right angle: miter fills the square corner, bevel cuts it, round sits between.
    auto corner = [](LineJoin join) {
        Image img(60, 60);
        Canvas k(img, 1.f);
        k.SetStroke(Color::Black(), 10, LineCap::Butt, join);
        k.BeginPath();
        k.MoveTo(10, 30);
        k.LineTo(40, 30);
        k.LineTo(40, 55);
        k.Stroke();
        return img;
    };
    const Image miter = corner(LineJoin::Miter), bevel = corner(LineJoin::Bevel), round = corner(LineJoin::Round);
    EXPECT_EQ(Alpha(miter, 44, 25), 255);
    EXPECT_EQ(Alpha(bevel, 44, 25), 0);
    EXPECT_LT(Area(bevel), Area(round));
    EXPECT_LT(Area(round), Area(miter));
    EXPECT_NEAR(Area(miter) - Area(bevel), 12.5, 1.0);                  // the corner triangle
    EXPECT_NEAR(Area(round) - Area(bevel), 25 * kPiF / 4 - 12.5, 1.0);  // quarter disc minus that triangle
}

TEST(CanvasStroke, TranslucentStrokeIsPaintedOnce) {
    // Where a stroke overlaps itself the paint must not build up.
    Image im(60, 60);
    Canvas c(im, 1.f);
    c.SetStroke(Color::Hex(0xff0000, 0.5f), 8);
    c.BeginPath();
    c.MoveTo(10, 10);
    c.LineTo(50, 50);
    c.MoveTo(50, 10);
    c.LineTo(10, 50);
    c.MoveTo(30, 5);
    c.QuadTo(60, 30, 30, 55);
    c.QuadTo(0, 30, 30, 5);
    c.Stroke();
    for (size_t i = 3; i < im.pixels.size(); i += 4) ASSERT_LE(im.pixels[i], 129);
    EXPECT_NEAR(Alpha(im, 30, 30), 128, 1);
}

TEST(CanvasPath, CurvesPassThroughTheirPoints) {
    Image im(120, 120);
    Canvas c(im, 1.f);
    c.SetStroke(Color::Black(), 2, LineCap::Butt);
    c.BeginPath();
    c.MoveTo(10, 10);
    c.QuadTo(60, 110, 110, 10);  // apex at (60, 60)
    c.Stroke();
    EXPECT_EQ(Alpha(im, 60, 59), 255);
    EXPECT_EQ(Alpha(im, 60, 63), 0);
    EXPECT_EQ(Alpha(im, 60, 56), 0);

    // A clockwise quarter arc from angle 0 to pi/2 ends straight below its centre.
    Image arc(120, 120);
    Canvas a(arc, 1.f);
    a.SetStroke(Color::Black(), 2, LineCap::Butt);
    a.BeginPath();
    a.Arc(60, 60, 40, 0, kPiF / 2);
    a.Stroke();
    EXPECT_EQ(Alpha(arc, 99, 63), 255);
    EXPECT_EQ(Alpha(arc, 63, 99), 255);
    EXPECT_EQ(Alpha(arc, 99, 57), 0);  // the butt ends stop at the end angles
    EXPECT_EQ(Alpha(arc, 57, 99), 0);
    EXPECT_EQ(Alpha(arc, 60, 20), 0);  // the other way round was not drawn
    EXPECT_NEAR(Area(arc), 2 * kPiF * 40 / 4 * 2, 2.0);

    // A huge circle stays round: the flattening follows the pixel size.
    Image big(400, 400);
    Canvas b(big, 100.f);
    b.BeginPath();
    b.Circle(2, 2, 1.9f);
    b.Fill();
    EXPECT_NEAR(Area(big), kPiF * 190 * 190, kPiF * 190 * 190 * 0.001);
}

// ---------------------------------------------------------------------------------------------- clip

TEST(CanvasClip, ClipNarrowsAndRestoreWidens) {
    Image im(50, 50);
    Canvas c(im, 1.f);
    c.Save();
    c.BeginPath();
    c.Rect(10, 10, 30, 30);
    c.Clip();
    c.BeginPath();
    c.Circle(40, 40, 10);
    c.Clip();  // the clip is now a quarter disc
    c.BeginPath();
    c.Rect(0, 0, 50, 50);
    c.Fill();
    EXPECT_NEAR(Area(im), kPiF * 100 / 4, 1.0);
    EXPECT_EQ(Alpha(im, 35, 35), 255);
    EXPECT_EQ(Alpha(im, 45, 45), 0);
    c.Restore();
    c.SetFill(Color::Hex(0xffffff));
    c.BeginPath();
    c.Rect(0, 0, 5, 5);
    c.Fill();
    EXPECT_NEAR(Area(im), kPiF * 100 / 4 + 25, 1.0);
}

// ------------------------------------------------------------------------------------------- sprites

TEST(RasteriseSprite, SizeAndUserSpace) {
    struct Case {
        float w, h, ppu;
        int pw, ph;
    };
    const Case cases[] = {{1.9f, 1.9f, 100.f, 190, 190}, {1.f, 0.3f, 33.3f, 34, 10}, {12.f, 18.f, 20.f, 240, 360}};
    for (const Case& k : cases) {
        SpriteDef def;
        def.width = k.w;
        def.height = k.h;
        def.draw = [&](Canvas& c) {
            c.BeginPath();
            c.Rect(0, 0, k.w, k.h);  // the whole box in units
            c.Fill();
        };
        const Image im = RasteriseSprite(def, k.ppu);
        EXPECT_EQ(im.width, k.pw);
        EXPECT_EQ(im.height, k.ph);
        EXPECT_NEAR(Area(im), k.w * k.ppu * k.h * k.ppu, 0.5 * (k.pw + k.ph));
        EXPECT_EQ(Alpha(im, 0, 0), 255);
    }

    SpriteDef none;
    EXPECT_TRUE(RasteriseSprite(none, 100.f).Empty());
    SpriteDef bad;
    bad.width = -1.f;
    bad.draw = [](Canvas&) {};
    EXPECT_TRUE(RasteriseSprite(bad, 100.f).Empty());
    bad.width = 1.f;
    EXPECT_TRUE(RasteriseSprite(bad, std::numeric_limits<float>::quiet_NaN()).Empty());
}
