// The web build's sizes and times: the .wasm and the packed assets gzipped (budget 3 MB
// together), the time from navigation to the first frame drawn (budget 1.5 s; run it under
// `taskset -c 0,1` to measure on 2 cores), and the logic's pace in a battle (30 frames a second).
//   node bench/web/web_bench.mjs [--loads N]
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { builtFile, launch, openGame, serve, waitForScene } from '../../tests/web/harness.mjs';

const loadsAt = process.argv.indexOf('--loads');
const loads = loadsAt > 0 ? Number(process.argv[loadsAt + 1]) : 5;
const MB = 1024 * 1024;
const verdict = (ok) => (ok ? 'within budget' : 'OVER BUDGET');

const sizes = ['steelfront.wasm', 'steelfront.data'].map((name) => {
  const bytes = readFileSync(builtFile(name));
  return { name, raw: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
});
for (const s of sizes) {
  console.log(`${s.name.padEnd(16)} ${(s.raw / MB).toFixed(2)} MB, gzipped ${(s.gzipped / MB).toFixed(2)} MB`);
}
const gzipped = sizes.reduce((sum, s) => sum + s.gzipped, 0);
console.log(`wasm + data gzipped: ${(gzipped / MB).toFixed(2)} MB of 3 MB: ${verdict(gzipped <= 3 * MB)}`);

const server = await serve();
const browser = await launch();
try {
  const firsts = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await openGame(page, server.url, 'seed=1');
    await page.waitForFunction(() => window.steelfront.firstFrameMs !== null, { timeout: 60000 });
    firsts.push(await page.evaluate(() => ({ frame: window.steelfront.firstFrameMs, runtime: window.steelfront.runtimeMs })));
    await context.close();
  }
  firsts.sort((a, b) => a.frame - b.frame);
  const median = firsts[Math.floor(firsts.length / 2)];
  console.log(`first frame after navigation: median ${median.frame.toFixed(0)} ms, slowest ${firsts.at(-1).frame.toFixed(0)} ms ` +
              `over ${loads} loads, of 1500 ms: ${verdict(firsts.at(-1).frame <= 1500)}`);
  // The baseline: how much of it is the browser loading the page, the .wasm and the assets.
  console.log(`  of the median load: ${median.runtime.toFixed(0)} ms loading, ` +
              `${(median.frame - median.runtime).toFixed(0)} ms the game's start-up to its first frame`);

  // The pace of the logic in a battle, drawn by software WebGL.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await openGame(page, server.url, 'script=/scripts/reach_battle.txt');
  await waitForScene(page, 'rLvl1', 60000);
  const pace = await page.evaluate(async () => {
    const from = window.steelfront.dump().frame;
    const t0 = performance.now();
    let drawn = 0;
    await new Promise((ok) => {
      const count = () => { ++drawn; if (performance.now() - t0 < 3000) requestAnimationFrame(count); else ok(); };
      requestAnimationFrame(count);
    });
    const seconds = (performance.now() - t0) / 1000;
    return { logic: (window.steelfront.dump().frame - from) / seconds, display: drawn / seconds };
  });
  console.log(`battle: ${pace.logic.toFixed(1)} logic frames a second (target 30), ` +
              `${pace.display.toFixed(0)} browser frames a second`);
  await context.close();
} finally {
  await browser.close();
  await server.close();
}
