#pragma once
// Skid marks of one ground kind: a ring of sections (allocated once) through which the wheels lay
// their marks, drawn as one mesh rebuilt after the frame's updates in frames in which a point was
// added. A section whose previous point has been overwritten by the ring draws nothing.
#include <memory>
#include <vector>

#include "abilities/core/zkBaseClasses.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
class Mesh;
class MeshFilter;
}  // namespace engine

struct SkidmarkSection {
    engine::Vector3 pos;
    engine::Vector3 normal;
    engine::Vector4 tangent;
    engine::Vector3 posl, posr;  // the mark's left and right edge
    float intensity = 0;
    int lastIndex = -1;  // the section before, -1 where a mark starts
};

class zkSkidmark : public zkBehaviour {
    ENGINE_COMPONENT(zkSkidmark)
public:
    std::vector<SkidmarkSection> skidmarks;
    int maxMarks = 1024;
    float markWidth = 0.325f;    // m
    float groundOffset = 0.02f;  // m above the ground
    float minDistance = 0.05f;   // compared with the squared distance to the last point
    engine::Ref<engine::MeshFilter> meshFilter;
    std::shared_ptr<engine::Mesh> mesh;
    int numMarks = 0;  // points added so far
    bool updated = false;

    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

    // Adds a point after `lastIndex` (-1 starts a new mark); returns its index, or -1 for a negative
    // intensity, or `lastIndex` itself when the point is too close to it.
    int AddSkidMark(const engine::Vector3& pos, const engine::Vector3& normal, float intensity, int lastIndex);

private:
    void RebuildMesh();
    SkidmarkSection& SectionAt(int index) { return skidmarks[static_cast<std::size_t>(index % maxMarks)]; }

    // The mesh's arrays, kept between rebuilds.
    std::vector<engine::Vector3> vertices_, normals_;
    std::vector<engine::Vector4> tangents_;
    std::vector<engine::Color> colors_;
    std::vector<engine::Vector2> uvs_;
    std::vector<int> triangles_;
};
