#pragma once
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/artgen/Canvas.h"
#include "tools/artgen/Shapes.h"

struct _TTF_Font;

namespace ArtGen {

// Where a drawing's own units land on the canvas: pixel = Scale × Rotate(local) + Offset.
struct Transform {
    float Scale = 1.0f;
    float Rotate = 0.0f;  // degrees
    Vec2 Offset;

    Vec2 Apply(Vec2 local) const;
    Vec2 Invert(Vec2 pixel) const;
    // This transform applied after a child transform given in this one's units.
    Transform Then(float scale, float rotate, Vec2 offset) const;
};

// Draws the recipe's vector operations ("rect", "circle", "poly", "text", ...; see content/Art/README.md)
// onto a canvas. Malformed operations throw std::runtime_error naming the operation.
class Painter {
public:
    Painter(const nlohmann::json& defs, std::string fontDir);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    void DrawOps(Canvas& canvas, const nlohmann::json& ops, const Transform& t);

private:
    using Field = std::function<float(Vec2)>;
    struct Box {
        float MinX, MinY, MaxX, MaxY;
    };

    void DrawOp(Canvas& canvas, const nlohmann::json& op, const Transform& t);
    // Fills and strokes the shape given by its distance field and local bounding box, with the op's paint.
    void PaintShape(Canvas& canvas, const nlohmann::json& op, const Transform& t, const Field& field, Box box);
    void PaintPass(Canvas& canvas, const nlohmann::json& op, const Transform& t, const Field& field, Box box,
                   bool shadowPass);
    void DrawText(Canvas& canvas, const nlohmann::json& op, const Transform& t);
    _TTF_Font* Font(const std::string& face, int size);

    const nlohmann::json& _defs;
    std::string _fontDir;
    std::map<std::pair<std::string, int>, _TTF_Font*> _fonts;
};

// The colour named by a recipe value ("#RRGGBB[AA]"); throws std::runtime_error when it is not one.
Color ParseColor(const nlohmann::json& value);

}  // namespace ArtGen
