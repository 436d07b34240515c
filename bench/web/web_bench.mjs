// The web build's sizes and times, each beside a bare WebGL page's in the same run:
// - what a phone downloads (brotli, as scripts/web/serve.py sends it; the page and the .js
//   included): budget 1.5 MB, and the .wasm and packed assets gzipped: budget 3 MB;
// - the time from navigation to the first frame drawn: budget 400 ms (run it under
//   `taskset -c 0,1` to measure on 2 cores);
// - the longest gap between animation frames in the 5 s after the first frame: budget 50 ms;
// - the first frame over a fast-3G-like link (1.6 Mbit/s, 150 ms), throttled through the
//   DevTools protocol: budget 10 s (and over a slow-3G-like one, 400 kbit/s and 400 ms, with
//   --slow);
// - the logic's pace in a battle (30 frames a second).
//   node bench/web/web_bench.mjs [--loads N] [--slow]
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { builtFile, launch, openGame, serve, waitForScene } from '../../tests/web/harness.mjs';

const loadsAt = process.argv.indexOf('--loads');
const loads = loadsAt > 0 ? Number(process.argv[loadsAt + 1]) : 5;
const slow = process.argv.includes('--slow');
const MB = 1024 * 1024;
const verdict = (ok) => (ok ? 'within budget' : 'OVER BUDGET');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const links = {
  'fast 3G': { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
  'slow 3G': { latency: 400, downloadThroughput: 400e3 / 8, uploadThroughput: 400e3 / 8 },
};

const sizes = ['steelfront.wasm', 'steelfront.data'].map((name) => {
  const bytes = readFileSync(builtFile(name));
  return { name, raw: bytes.length, gzipped: gzipSync(bytes, { level: 9 }).length };
});
for (const s of sizes) {
  console.log(`${s.name.padEnd(16)} ${(s.raw / MB).toFixed(2)} MB, gzipped ${(s.gzipped / MB).toFixed(2)} MB`);
}
const gzipped = sizes.reduce((sum, s) => sum + s.gzipped, 0);
console.log(`wasm + data gzipped: ${(gzipped / MB).toFixed(2)} MB of 3 MB: ${verdict(gzipped <= 3 * MB)}`);

const bare = 'bare/bare_webgl.html';
const server = await serve(undefined, { '/bare/': dirname(fileURLToPath(import.meta.url)) });
const browser = await launch();

// One visit from a new profile: the first frame's time, the bytes that came over the wire until
// then, and (when asked) every gap between the browser's animation frames for `watch_ms` after.
async function visit(path, { link = null, watchMs = 0 } = {}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    if (link) await cdp.send('Network.emulateNetworkConditions', { offline: false, ...link });
    let wire = 0;
    cdp.on('Network.loadingFinished', (e) => { wire += e.encodedDataLength; });
    await page.evaluateOnNewDocument(() => {
      window.frameTimes = [];
      const tick = (t) => { window.frameTimes.push(t); requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    const game = path === '';
    if (game) await openGame(page, server.url, 'seed=1');
    else await page.goto(server.url + path);
    const first = game ? 'window.steelfront.firstFrameMs' : 'window.firstFrameMs';
    await page.waitForFunction(`${first} != null`, { timeout: 300000 });
    const firstMs = await page.evaluate(first);
    const bytes = wire;
    let longestGap = null;
    if (watchMs) {
      await page.waitForFunction((until) => performance.now() > until, { timeout: watchMs + 60000, polling: 200 },
                                 firstMs + watchMs);
      longestGap = await page.evaluate((from, to) => {
        const t = window.frameTimes.filter((x) => x >= from && x <= to);
        let longest = 0;
        for (let i = 1; i < t.length; ++i) longest = Math.max(longest, t[i] - t[i - 1]);
        return longest;
      }, firstMs, firstMs + watchMs);
    }
    const runtime = game ? await page.evaluate(() => window.steelfront.runtimeMs) : null;
    return { firstMs, runtime, bytes, longestGap };
  } finally {
    await context.close();
  }
}

try {
  // Over the local link, several loads each.
  const runs = { game: [], bare: [] };
  for (let i = 0; i < loads; ++i) {
    runs.game.push(await visit('', { watchMs: 5000 }));
    runs.bare.push(await visit(bare, { watchMs: 5000 }));
  }
  const firsts = runs.game.map((r) => r.firstMs);
  const m = runs.game.find((r) => r.firstMs === median(firsts));
  console.log(`first frame after navigation: median ${m.firstMs.toFixed(0)} ms, slowest ${Math.max(...firsts).toFixed(0)} ms ` +
              `over ${loads} loads, of 400 ms: ${verdict(m.firstMs <= 400)}; ` +
              `a bare WebGL page: median ${median(runs.bare.map((r) => r.firstMs)).toFixed(0)} ms`);
  console.log(`  of the median load: ${m.runtime.toFixed(0)} ms loading, ` +
              `${(m.firstMs - m.runtime).toFixed(0)} ms the game's start-up to its first frame`);
  const gaps = runs.game.map((r) => r.longestGap);
  console.log(`longest gap between animation frames in the 5 s after the first frame: median ${median(gaps).toFixed(0)} ms, ` +
              `worst ${Math.max(...gaps).toFixed(0)} ms, of 50 ms: ${verdict(Math.max(...gaps) <= 50)}; ` +
              `a bare WebGL page: worst ${Math.max(...runs.bare.map((r) => r.longestGap)).toFixed(0)} ms`);
  console.log(`downloaded until the first frame (brotli): ${(m.bytes / MB).toFixed(2)} MB of 1.5 MB: ` +
              `${verdict(m.bytes <= 1.5 * MB)}; a bare WebGL page: ${(runs.bare[0].bytes / 1024).toFixed(1)} kB`);

  // Over a phone's network, one load each.
  for (const name of slow ? ['fast 3G', 'slow 3G'] : ['fast 3G']) {
    const g = await visit('', { link: links[name] });
    const b = await visit(bare, { link: links[name] });
    const budget = name === 'fast 3G' ? ` of 10 s: ${verdict(g.firstMs <= 10000)}` : '';
    console.log(`first frame over a ${name}-like link: ${(g.firstMs / 1000).toFixed(1)} s${budget}; ` +
                `a bare WebGL page: ${(b.firstMs / 1000).toFixed(1)} s`);
  }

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
