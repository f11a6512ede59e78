// Times @tweenjs/tween.js stepping 10,000 position tweens over mixed curves,
// the workload of BM_StepTenThousandPositionTweens, and prints one JSON
// object: {"us_per_step": U, "tweens": N}.
//   node time_tweens.js [COUNT]
// Each tween moves its own {x, y, z} for far longer than measured, so none
// finishes; the curves go round the 22 our bench uses (quad to circ in,
// out and in-out, then linear), one per tween in turn.
'use strict';
const TWEEN = require('@tweenjs/tween.js');

const count = Number(process.argv[2] || 10000);
const E = TWEEN.Easing;
const curves = [];
for (const group of [E.Quadratic, E.Cubic, E.Quartic, E.Quintic, E.Sinusoidal, E.Exponential, E.Circular])
  curves.push(group.In, group.Out, group.InOut);
curves.push(E.Linear.None);

const group = new TWEEN.Group();
const targets = [];
for (let i = 0; i < count; i++) {
  const target = { x: 0, y: 0, z: 0 };
  targets.push(target);
  new TWEEN.Tween(target, group).to({ x: 5, y: 2, z: 1 }, 1e12).easing(curves[i % curves.length]).start(0);
}
let now = 0;
const step = () => {
  now += 1000 / 60;
  group.update(now);
};
for (let i = 0; i < 300; i++) step();  // warm up: optimised code
// The median of 15 timings of 50 steps each.
const trials = [];
for (let trial = 0; trial < 15; trial++) {
  const t0 = process.hrtime.bigint();
  for (let i = 0; i < 50; i++) step();
  trials.push(Number(process.hrtime.bigint() - t0) / 1000 / 50);
}
trials.sort((a, b) => a - b);
let sink = 0;
for (const t of targets) sink += t.x + t.y + t.z;
process.stdout.write(JSON.stringify({ us_per_step: trials[7], tweens: count, sink }));
