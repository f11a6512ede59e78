// Runs manifold-3d's split by plane (with both volumes) and earcut on the
// files bench_slicer_export wrote, then sets the figures beside ours from
// bench_slicer's JSON output:  node peer.mjs DATA_DIR OURS.json
import fs from 'node:fs';
import path from 'node:path';
import earcut from 'earcut';
import Module from 'manifold-3d';

const [dataDir, oursFile] = process.argv.slice(2);
const read = (name) => JSON.parse(fs.readFileSync(path.join(dataDir, name), 'utf8'));

// Mean time of one call in microseconds: warm up, then run for at least a second.
function measure(fn, warmUp = 20) {
  for (let i = 0; i < warmUp; ++i) fn();
  let iterations = 0;
  const start = process.hrtime.bigint();
  let elapsed = 0n;
  while (elapsed < 1_000_000_000n) {
    fn();
    ++iterations;
    elapsed = process.hrtime.bigint() - start;
  }
  return Number(elapsed) / 1000 / iterations;
}

const wasm = await Module();
wasm.setup();
const { Manifold, Mesh } = wasm;
const volumeOf = (m) => (typeof m.volume === 'function' ? m.volume() : m.getProperties().volume);
// manifold-3d's split of one mesh file by its plane, with both volumes: of a
// solid built beforehand, and built and split.
function peerSplit(file, warmUp) {
  const meshData = read(file);
  const [nx, ny, nz, d] = meshData.plane;
  const makeMesh = () => {
    const mesh = new Mesh({ numProp: 3, vertProperties: new Float32Array(meshData.positions), triVerts: new Uint32Array(meshData.indices) });
    mesh.merge();
    return mesh;
  };
  const solid = new Manifold(makeMesh());
  let volumes = [];
  const split = (from) => {
    const [front, back] = from.splitByPlane([nx, ny, nz], d);
    volumes = [volumeOf(front), volumeOf(back)];
    front.delete();
    back.delete();
  };
  const splitUs = measure(() => split(solid), warmUp);
  const buildAndSplitUs = measure(() => {
    const fresh = new Manifold(makeMesh());
    split(fresh);
    fresh.delete();
  }, warmUp);
  solid.delete();
  return { triangles: meshData.indices.length / 3, volumes, splitUs, buildAndSplitUs };
}
const small = peerSplit('mesh.json', 20);
const big = peerSplit('mesh_200k.json', 2);

const polygonFiles = ['polygon_1000', 'polygon_10000', 'star_1000', 'star_10000', 'spiral_1000', 'spiral_10000', 'spiral_100000'];
const triangulations = {};
for (const name of polygonFiles) {
  const polygon = read(`${name}.json`);
  const points = Float64Array.from(polygon.points);
  let triangles = [];
  const us = measure(() => { triangles = earcut(points, polygon.holes, 2); });
  let area = 0;
  for (let t = 0; t < triangles.length; t += 3) {
    const a = triangles[t] * 2, b = triangles[t + 1] * 2, c = triangles[t + 2] * 2;
    area += Math.abs((points[b] - points[a]) * (points[c + 1] - points[a + 1]) - (points[b + 1] - points[a + 1]) * (points[c] - points[a])) / 2;
  }
  triangulations[name] = { us, area, triangles: triangles.length / 3 };
}

const ours = JSON.parse(fs.readFileSync(oursFile, 'utf8')).benchmarks;
const find = (name) => ours.find((b) => b.name === name);
const line = (what, ourUs, peerUs, peer, check) =>
  console.log(`${what.padEnd(44)} ours ${ourUs.toFixed(1).padStart(9)} us   ${peer} ${peerUs.toFixed(1).padStart(9)} us   ratio ${(peerUs / ourUs).toFixed(1).padStart(6)}x   ${check}`);
const sliceLines = (peer, repeatName, firstName) => {
  const slice = find(repeatName);
  const ourVolumes = [slice.volume_front, slice.volume_back];
  const sorted = [...peer.volumes].sort();
  const sameVolumes = [...ourVolumes].sort().every((v, i) => Math.abs(v - sorted[i]) <= 1e-5 * Math.abs(v));
  console.log(`mesh: ${peer.triangles} triangles; volumes ours ${ourVolumes.map((v) => v.toFixed(9)).join(' / ')}, manifold ${peer.volumes.map((v) => v.toFixed(9)).join(' / ')}`);
  const firstCut = find(firstName);
  // The headline: a first cut of an unseen mesh (nearly every cut in play) against manifold's split.
  if (firstCut) line('first cut of an unseen mesh + both volumes', firstCut.real_time, peer.splitUs, 'manifold-3d split', sameVolumes ? 'same volumes (1e-5)' : 'VOLUMES DIFFER');
  if (firstCut) line('first cut (manifold incl. build)', firstCut.real_time, peer.buildAndSplitUs, 'manifold-3d build+split', '');
  line('repeat cut of one mesh + both volumes', slice.real_time, peer.splitUs, 'manifold-3d split', sameVolumes ? 'same volumes (1e-5)' : 'VOLUMES DIFFER');
};
sliceLines(small, 'BM_SliceLatheAndMeasureBothVolumes', 'BM_SliceLatheFirstCut');
sliceLines(big, 'BM_SliceBigLatheAndMeasureBothVolumes', 'BM_SliceBigLatheFirstCut');
const benchOf = { polygon: 'BM_TriangulatePolygonWithHoles', star: 'BM_TriangulateStarWithHoles', spiral: 'BM_TriangulateSpiral' };
for (const name of polygonFiles) {
  const [family, n] = name.split('_');
  const b = find(`${benchOf[family]}/${n}`);
  const peer = triangulations[name];
  const same = Math.abs(b.area - peer.area) <= 1e-9 * Math.abs(peer.area);
  line(`triangulate ${family} of ${n} points`, b.real_time, peer.us, 'earcut', `area ours ${b.area.toFixed(6)} earcut ${peer.area.toFixed(6)} ${same ? 'same (1e-9)' : 'AREAS DIFFER'}`);
}
