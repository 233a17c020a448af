/*
 * Makes a picture in memory on the first frame, by blurring, rescaling or drawing, and puts it on
 * a sprite. The base class runs the steps and asks the derived class for the pixels through Make.
 * That class reads its described fields and returns a finished bitmap, which becomes a texture and
 * then a sprite. Make is called only once, so a field changed after the first frame no longer
 * alters the picture.
 */
#pragma once

#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Maths.h"
#include "framework/Visuals/Textures/GaussianBlur.h"
#include "framework/Visuals/Textures/TextureScale.h"
#include "framework/Visuals/Textures/TextureX.h"
#include "framework/Visuals/Textures/TextureXDrawFunction.h"
#include "framework/Visuals/Textures/TextureXDrawing.h"
#include "framework/Visuals/Textures/TextureXScaling.h"

namespace Samples {

namespace TextureX = Corvand::Visuals::TextureX;

/// Makes a bitmap before its first frame and shows it, 1.6 units wide, on its object's sprite renderer.
class BitmapShow : public Engine::Component {
protected:
    using Bitmap = Corvand::Visuals::TextureXBitmap;
    // In pixels. ScaleShow scales to a square of this side, and DrawShow takes its middle and its
    // margins from it, so the fixed coordinates there suit a picture of this size.
    static constexpr int Side = 160;

    virtual Bitmap Make() = 0;

    void OnFirstFrame() override {
        const auto texture = TextureX::ToTexture(Make(), false);
        // Settings that yield no texture stop here, before its size is read below.
        if (!texture) throw Engine::Error("The settings give no picture");
        const Engine::Vec2 size(texture->Size());
        // The last argument is the pixels in one unit, derived from the width: 160 pixels give 100
        // to the unit and 320 give 200, and both come out 1.6 units wide. The height follows the
        // picture's own proportions.
        GetObject().GetOrAddComponent<Engine::SpriteRenderer>().Sprite = std::make_shared<Engine::Sprite>(
            texture, Engine::Rect{0, 0, size.x, size.y}, Engine::Vec2(0.5f), size.x / 1.6f);
    }
};

class BlurShow : public BitmapShow {
public:
    std::shared_ptr<Engine::Texture> Source;
    Corvand::Visuals::GaussianBlur Blur;

    static void Describe(Engine::Fields<BlurShow>& fields) {
        fields.Add("Source", &BlurShow::Source);
        fields.Add("Blur", &BlurShow::Blur);
    }

private:
    Bitmap Make() override {
        const Bitmap source = TextureX::ToBitmap(Source.get(), true);
        // Neither side is set here, since the blur is handed the pixels, the width and the height
        // of the result along with those of the source. The rectangle at the end spans the whole
        // source.
        Bitmap result(true);
        Blur.CreateBlurBitmap(result.Pixels, result.Width, result.Height, 0, source.Pixels, source.Width, source.Height,
                              Engine::Rect::FromMinMax({}, Engine::Vec2(source.Width, source.Height)));
        return result;
    }
};

class ScaleShow : public BitmapShow {
public:
    enum class Methods { Point, Bilinear, ScalePixels, DividePixels, EnlargeToPOT };
    // The names stand in the order of the enumerators, so a new method needs its name at the same
    // position.
    friend constexpr auto NamesOf(Methods) {
        return std::array{"Point", "Bilinear", "ScalePixels", "DividePixels", "EnlargeToPOT"};
    }

    std::shared_ptr<Engine::Texture> Source;
    Methods Method = Methods::Point;
    // Read by ScalePixels alone; the other methods ignore it.
    float ExpRatio = 0;

    static void Describe(Engine::Fields<ScaleShow>& fields) {
        fields.Add("Source", &ScaleShow::Source);
        fields.Add("Method", &ScaleShow::Method);
        fields.Add("ExpRatio", &ScaleShow::ExpRatio);
    }

private:
    Bitmap Make() override {
        const Bitmap source = TextureX::ToBitmap(Source.get(), true);
        // DividePixels asks for a rectangle, but nothing here reads it afterwards.
        Engine::Rect place;
        switch (Method) {
            case Methods::ScalePixels: return TextureX::ScalePixels({Side, Side, true}, Side, Side, source, ExpRatio);
            case Methods::DividePixels: return Resampled(TextureX::DividePixels(place, source, 5, 0), false);
            // This result is not brought to Side. The base class sets the scale from the width, so
            // it is still shown 1.6 units wide.
            case Methods::EnlargeToPOT: return TextureX::EnlargeToPOT(Bitmap(), source);
            // Point and Bilinear both end here and differ only in the flag.
            default: return Resampled(source, Method == Methods::Bilinear);
        }
    }

    // The scaler works on a texture and changes it in place, so the bitmap goes into a temporary
    // texture and is read back after scaling. The source bitmap stays as it was.
    static Bitmap Resampled(const Bitmap& source, bool isBilinear) {
        const auto texture = TextureX::ToTexture(source, false);
        Corvand::Visuals::TextureScale::ThreadedScale(texture.get(), Side, Side, isBilinear);
        return TextureX::ToBitmap(texture.get(), true);
    }
};

class DrawShow : public BitmapShow {
public:
    enum class Figures { Lines, Thicknesses, Stripes, Arcs, Halo, Spiral };
    friend constexpr auto NamesOf(Figures) {
        return std::array{"Lines", "Thicknesses", "Stripes", "Arcs", "Halo", "Spiral"};
    }

    Figures Figure = Figures::Lines;

    static void Describe(Engine::Fields<DrawShow>& fields) { fields.Add("Figure", &DrawShow::Figure); }

private:
    static constexpr float Middle = Side / 2.0f;
    static constexpr std::array<Engine::Color32, 4> Palette{
        {{255, 107, 94, 255}, {255, 201, 60, 255}, {53, 224, 203, 255}, {160, 150, 255, 255}}};

    Bitmap Make() override {
        // Soft edges come out dark on transparent pixels, so the figures are drawn on a picture.
        const auto paper = GetScene().Assets().Get<Engine::Texture>("Bitmaps/Checks.svg");
        Bitmap bitmap = TextureX::ToBitmap(paper.get(), true);
        switch (Figure) {
            case Figures::Lines: DrawStringArt(bitmap); break;
            case Figures::Thicknesses: DrawThicknesses(bitmap); break;
            case Figures::Stripes: DrawPlaid(bitmap); break;
            // Arcs and Halo share one routine and differ in their numbers: a thick band with a
            // narrow border in fine steps of 1, against a thin band with a wide border in steps of
            // 45.
            case Figures::Arcs: DrawRing(bitmap, 0.4f, 0.03f, 1, 0); break;
            case Figures::Halo: DrawRing(bitmap, 0.1f, 0.42f, 45, 1); break;
            case Figures::Spiral: DrawSpiral(bitmap); break;
        }
        return bitmap;
    }

    // The ratio is the hue, from 0 to 1 for one trip round the colour wheel, at a fixed saturation
    // of 0.6 and full brightness.
    static Engine::Color32 Rainbow(float ratio) {
        return ToColor32(Corvand::Common::HSBColor(ratio, 0.6f, 1).ToColor());
    }

    static void DrawLine(Bitmap& bitmap, Engine::Vec2 from, Engine::Vec2 to, Engine::Color32 color, int thickness) {
        TextureX::DrawLine(bitmap, from.x, from.y, to.x, to.y, color, {}, thickness);
    }

    static void DrawStringArt(Bitmap& bitmap) {
        const auto onCircle = [](float angle) {
            return Middle + 70.0f * Corvand::Common::Toolkit::GetDirection(angle);
        };
        // Draws 24 chords, each from a point on a circle of radius 70 to the point 135 degrees
        // further on. All pass the centre at 70 * cos(67.5°), about 27 pixels, which leaves a
        // round hole in the middle.
        for (float angle = 0; angle < 360; angle += 15) {
            DrawLine(bitmap, onCircle(angle), onCircle(angle + 135), Rainbow(angle / 360), 2);
        }
    }

    static void DrawThicknesses(Bitmap& bitmap) {
        for (int line = 0; line < 6; ++line) {
            // The lines start at heights 110, 91, 72, 53, 34 and 15, with thicknesses from 2 to
            // 12. The fifth takes the first colour again.
            const float y = 110 - 19.0f * static_cast<float>(line);
            DrawLine(bitmap, {18, y}, {142, y + 30}, Palette[line % Palette.size()], 2 + 2 * line);
        }
    }

    static void DrawPlaid(Bitmap& bitmap) {
        const Corvand::Visuals::TextureXBlend adding{Corvand::Visuals::TextureXBlend::Types::One};
        for (int place = 24; place < Side - 24; ++place) {
            // Places 24 to 135 form seven bands of 16, and the odd ones stay empty. Place 60 is in
            // band 2 and takes colour 1, while place 45 is in band 1 and is skipped. The last
            // band, 6, takes colour 3, the end of the palette, so a wider range would need more
            // colours.
            const int band = (place - 24) / 16;
            if (band % 2 == 1) continue;
            TextureX::DrawStripe(bitmap, 12, place, Side - 24, true, Palette[band / 2], 0.2f, 0.45f, 0.2f, adding);
            TextureX::DrawStripe(bitmap, place, 12, Side - 24, false, Palette[band / 2], 0.2f, 0.45f, 0.2f, adding);
        }
    }

    static void DrawRing(Bitmap& bitmap, float thickness, float border, float stepAngle, float borderExpRatio) {
        std::vector<Corvand::Visuals::TextureXCircleArc> arcs;
        arcs.reserve(std::size(Palette));
        // Each colour gets 90 degrees, so the four of them close the ring. A palette of another
        // length needs another angle.
        for (const auto& color : Palette) arcs.emplace_back(1, color, thickness, border, 90, stepAngle, borderExpRatio);
        TextureX::DrawCircleArcs(bitmap, Middle, Middle, 52, 30, {}, arcs);
    }

    static void DrawSpiral(Bitmap& bitmap) {
        Corvand::Visuals::TextureXCircleDrawFunction spiral({}, 8, 1);
        spiral.Radius1 = 70;
        spiral.Thickness1 = 7;
        // Four full turns, in radians.
        spiral.Angle1 = 8 * Engine::Pi;
        // The loop counts with the function's own Step, so both positions follow it. Steps of
        // 0.0125 make about eighty short lines, and the same value serves as the hue.
        for (spiral.Step = 0; spiral.Step <= 1; spiral.Step += 0.0125f) {
            DrawLine(bitmap, Middle + spiral.GetPos0(), Middle + spiral.GetPos1(), Rainbow(spiral.Step), 4);
        }
    }
};

}  // namespace Samples
