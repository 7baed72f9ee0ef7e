#pragma once

namespace Zel::GeoMesh {

/// Measured points, each with its signed deviation.
struct Mesh;

namespace MeshAlgos {

/// Around each point, the highest less the lowest deviation within `radius`, over the diameter; `rate`
/// becomes the largest of these. False if there is no rate, as for a radius that is not positive.
bool computeChangeRate(const Mesh& mesh, double radius, double* rate);

} // namespace MeshAlgos
} // namespace Zel::GeoMesh
