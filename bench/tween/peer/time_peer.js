// Times the easing-functions package on the inputs our bench uses and prints,
// per curve, the nanoseconds per call and the values, as one JSON object.
//   node time_peer.js INPUTS.json
// INPUTS.json: {"inputs": [...], "curves": {"ourName": "Group.Kind", ...}}
// Every curve gets a timing loop of its own (compiled from its own source),
// so each call site sees one function and the JIT can inline it, as our
// compiler inlines ours.
'use strict';
const fs = require('fs');
const Easing = require('easing-functions');

const request = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
const inputs = Float64Array.from(request.inputs);

function peerFunction(path) {
  const parts = path.split('.');
  let f = Easing;
  for (const p of parts) f = f[p];
  if (typeof f !== 'function') throw new Error('no peer curve ' + path);
  return f;
}

function timeCurve(name, f) {
  // A loop of its own per curve, summing the results as our loop does. The
  // name in its source keeps node from reusing one compiled loop (and its
  // call-site feedback) for every curve.
  const loop = new Function('f', 'xs', 'reps',
    `// ${name}\nlet sum = 0; for (let r = 0; r < reps; r++) for (let i = 0; i < xs.length; i++) sum += f(xs[i]); return sum;`);
  let sink = 0;
  for (let w = 0; w < 200; w++) sink += loop(f, inputs, 10);  // warm up: optimised code
  let reps = 100;
  for (;;) {
    const t0 = process.hrtime.bigint();
    sink += loop(f, inputs, reps);
    const ns = Number(process.hrtime.bigint() - t0);
    if (ns > 20e6) break;
    reps *= 2;
  }
  // The median of seven runs, as our side reports the median of its repetitions.
  const trials = [];
  for (let trial = 0; trial < 7; trial++) {
    const t0 = process.hrtime.bigint();
    sink += loop(f, inputs, reps);
    trials.push(Number(process.hrtime.bigint() - t0) / (reps * inputs.length));
  }
  trials.sort((a, b) => a - b);
  return { ns: trials[3], sink };
}

const out = {};
let sinkAll = 0;
for (const [ours, path] of Object.entries(request.curves)) {
  const f = peerFunction(path);
  const { ns, sink } = timeCurve(ours, f);
  sinkAll += sink;
  out[ours] = { peer: path, ns, values: Array.from(inputs, (x) => f(x)) };
}
out._sink = sinkAll;
process.stdout.write(JSON.stringify(out));
