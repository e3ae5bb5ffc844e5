/*
 * Stores wheel contact points in a ring of sections and turns linked pairs of them into quads of
 * one mesh. AddSkidMark writes a section, works out its edges from the section it continues, and
 * raises a flag; LateUpdate sees the flag and rebuilds the mesh once, however many points came in.
 * Point indexes keep counting up and are wrapped only on access, so an old index can be recognised
 * as overwritten. OnCreate must run first, since it sizes the ring.
 */
#include "vehicles/motorcycle/zkSkidmark.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

using engine::Vector3;

void zkSkidmark::OnCreate() {
    // SectionAt takes indexes modulo maxMarks, so zero would divide by zero.
    if (maxMarks < 1) maxMarks = 1;
    skidmarks.assign(static_cast<std::size_t>(maxMarks), SkidmarkSection{});
    meshFilter = gameObject().GetComponent<engine::MeshFilter>();
    if (meshFilter) mesh = meshFilter->mesh();
}

void zkSkidmark::Start() {
    // The vertices keep the coordinates given to AddSkidMark, so an object away from the origin
    // would draw its marks displaced.
    if (!(transform().position() == Vector3::zero)) transform().SetPosition(Vector3::zero);
}

int zkSkidmark::AddSkidMark(const Vector3& pos, const Vector3& normal, float intensity, int lastIndex) {
    if (intensity > 1) intensity = 1;
    if (intensity < 0) return -1;
    // The squared distance is compared with minDistance itself, and only after the first point.
    if (lastIndex >= 1 && (pos - SectionAt(lastIndex).pos).sqrMagnitude() < minDistance) return lastIndex;
    // The index is not wrapped: with 1024 slots, point 1030 goes to slot 6 but is still returned
    // as 1030.
    const int index = numMarks;
    SkidmarkSection& current = SectionAt(index);
    current.pos = pos + normal * groundOffset;
    current.normal = normal;
    current.intensity = intensity;
    current.lastIndex = lastIndex;
    if (lastIndex != -1) {
        SkidmarkSection& previous = SectionAt(lastIndex);
        const Vector3 across = Vector3::Cross(current.pos - previous.pos, normal).normalized();
        // Half the width goes to each side: 0.325 m gives edges 0.1625 m from the centre.
        const Vector3 half = across * markWidth * 0.5f;
        current.posl = current.pos + half;
        current.posr = current.pos - half;
        current.tangent = {across.x, across.y, across.z, 1};
        // A mark's first point has no direction of its own, so its tangent and edges are filled in
        // once the second point arrives.
        if (previous.lastIndex == -1) {
            previous.tangent = current.tangent;
            previous.posl = current.pos + half;
            previous.posr = current.pos - half;
        }
    }
    updated = true;
    ++numMarks;
    return index;
}

void zkSkidmark::LateUpdate() {
    if (!updated) return;
    updated = false;
    RebuildMesh();
}

void zkSkidmark::RebuildMesh() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uvs_.clear();
    triangles_.clear();
    const int sections = numMarks < maxMarks ? numMarks : maxMarks;
    for (int i = 0; i < sections; ++i) {
        const SkidmarkSection& current = skidmarks[static_cast<std::size_t>(i)];
        // Skips mark starts and links too old for the ring: after 1030 points in 1024 slots the
        // limit is 6, and a link to 5 is dropped because slot 5 now holds point 1029.
        if (current.lastIndex == -1 || current.lastIndex <= numMarks - maxMarks) continue;
        const SkidmarkSection& previous = SectionAt(current.lastIndex);
        const int first = static_cast<int>(vertices_.size());
        vertices_.insert(vertices_.end(), {previous.posl, previous.posr, current.posl, current.posr});
        normals_.insert(normals_.end(), {previous.normal, previous.normal, current.normal, current.normal});
        tangents_.insert(tangents_.end(), {previous.tangent, previous.tangent, current.tangent, current.tangent});
        colors_.insert(colors_.end(),
                       {engine::Color(0, 0, 0, previous.intensity), engine::Color(0, 0, 0, previous.intensity),
                        engine::Color(0, 0, 0, current.intensity), engine::Color(0, 0, 0, current.intensity)});
        uvs_.insert(uvs_.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Two triangles with the same winding share the edge from current left to previous right;
        // for the second quad, first is 4, giving 4, 6, 5 and 6, 7, 5.
        triangles_.insert(triangles_.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    }
    if (!mesh) return;
    mesh->Clear();
    mesh->SetVertices(vertices_);
    mesh->SetNormals(normals_);
    mesh->SetTangents(tangents_);
    mesh->SetTriangles(triangles_);
    mesh->SetColors(colors_);
    mesh->SetUV(uvs_);
}
