// The web build as an app: installable (manifest, icons, theme colour), played with no network
// once visited, a new build taken up at the next start without touching the save, its files
// served compressed with the right headers, and one loading bar over all of its bytes.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { builtFile, launch, openGame, serve, waitFinished, webDir } from './harness.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// Runs `body` on a copy of the build of its own, served by a server of its own, in a browser
// profile of its own: for a test that changes or takes away what is served.
async function onOwnCopy(body) {
  const dir = mkdtempSync(join(process.env.TMPDIR || tmpdir(), 'sf-web-app-'));
  cpSync(webDir, dir, { recursive: true });
  const server = await serve(dir);
  const context = await browser.createBrowserContext();
  try {
    await body({ dir, server, page: await context.newPage() });
  } finally {
    await context.close();
    await server.close();
    rmSync(dir, { recursive: true, force: true });
  }
}

// A raw request: the body as it came over the wire, and the headers.
function get(url, headers = {}) {
  return new Promise((ok, fail) => {
    request(url, { headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => ok({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    }).on('error', fail).end();
  });
}

// Waits until this page's service worker has its build in the cache and is in charge.
const workerReady = (page) => page.waitForFunction(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  return registration && registration.active && registration.active.state === 'activated';
}, { timeout: 60000, polling: 100 });
const cacheNames = (page) => page.evaluate(() => caches.keys());

describe('the web build as an app', () => {
  test('links a valid manifest with its icons, a favicon and an apple-touch-icon, and has a theme colour', async () => {
    const server = await serve();
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      await openGame(page, server.url, 'seed=1');
      await workerReady(page);
      const cdp = await page.createCDPSession();
      const { url, errors, data } = await cdp.send('Page.getAppManifest');
      assert.equal(url, server.url + 'manifest.webmanifest');
      assert.deepEqual(errors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.name, 'Steelfront');
      assert.equal(manifest.short_name, 'Steelfront');
      assert.equal(manifest.display, 'fullscreen');
      assert.equal(manifest.orientation, 'landscape');
      assert.equal(manifest.start_url, './');
      assert.equal(manifest.scope, './');
      assert.match(manifest.background_color, /^#[0-9a-f]{6}$/);
      const theme = await page.$eval('meta[name="theme-color"]', (m) => m.content);
      assert.equal(theme, manifest.theme_color);
      // All the browser holds against installing it, but that the test's profile is a private one.
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      assert.deepEqual(installabilityErrors.filter((e) => e.errorId !== 'in-incognito'), [], 'the browser would install it');

      // Every icon the page and the manifest name is there, a PNG of the size it claims; the
      // maskable one is filled to its corners, where a mask may cut.
      const links = await page.$$eval('link[rel="icon"], link[rel="apple-touch-icon"]',
                                      (l) => l.map((e) => [e.rel, e.getAttribute('href'), e.getAttribute('sizes')]));
      assert.deepEqual(links.map((l) => l[0]).sort(), ['apple-touch-icon', 'icon', 'icon']);
      const icons = [...manifest.icons.map((i) => [i.src, i.sizes, i.purpose]),
                     ...links.filter((l) => l[1].endsWith('.png')).map((l) => [l[1], l[2], 'any'])];
      assert.deepEqual(manifest.icons.map((i) => i.sizes + ' ' + i.purpose),
                       ['192x192 any', '512x512 any', '512x512 maskable']);
      for (const [src, sizes, purpose] of icons) {
        const drawn = await page.evaluate(async (at) => {
          const response = await fetch(at);
          const image = await createImageBitmap(await response.blob());
          const c = new OffscreenCanvas(image.width, image.height);
          const g = c.getContext('2d');
          g.drawImage(image, 0, 0);
          const corner = g.getImageData(0, 0, 1, 1).data[3];
          const middle = g.getImageData(image.width / 2, image.height / 2, 1, 1).data[3];
          return { type: response.headers.get('Content-Type'), size: `${image.width}x${image.height}`, corner, middle };
        }, src);
        assert.equal(drawn.type, 'image/png', src);
        if (sizes) assert.equal(drawn.size, sizes, src);
        assert.equal(drawn.middle, 255, `${src} has the tank in its middle`);
        if (purpose === 'maskable') assert.equal(drawn.corner, 255, `${src} is filled to its corners`);
      }
      assert.equal((await get(server.url + 'icon.svg')).headers['content-type'], 'image/svg+xml');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.close();
    }
  });

  test('after one visit the game starts with no network at all', async () => {
    await onOwnCopy(async ({ server, page }) => {
      await openGame(page, server.url, 'seed=1');
      await workerReady(page);
      assert.equal((await cacheNames(page)).length, 1);
      await server.close();
      const status = await get(server.url).then(() => 'answered', () => 'no answer');
      assert.equal(status, 'no answer', 'the server is gone');
      // Any address of the game's page comes from the cache, whatever it asks of the game.
      await openGame(page, server.url, 'seed=5&frames=10&dump');
      const final = await waitFinished(page);
      assert.equal(final.frame, 10);
      assert.equal(final.scene, 'rTitle');
      assert.equal(await page.evaluate(() => !!navigator.serviceWorker.controller), true);
      assert.deepEqual(page.errors, []);
    });
  });

  test('a new build is taken up at the next start, says so once, and leaves the save and no old cache', async () => {
    await onOwnCopy(async ({ dir, server, page }) => {
      await openGame(page, server.url, 'script=/scripts/fire_and_save.txt&frames=200&dump');
      const played = await waitFinished(page);
      assert.equal(played.campaign.ammo, 120 - 2);
      await workerReady(page);
      const [oldCache] = await cacheNames(page);

      // A new build on the site: another page and another worker (their compressed copies go,
      // so that the server sends the new files).
      const mark = '<meta name="build-mark" content="new">';
      writeFileSync(join(dir, 'index.html'), readFileSync(join(dir, 'index.html'), 'utf8').replace('<head>', '<head>\n' + mark));
      const worker = readFileSync(join(dir, 'service-worker.js'), 'utf8');
      const newWorker = worker.replace(/const build = "([0-9a-f]+)"/, 'const build = "$1new"');
      assert.notEqual(newWorker, worker);
      writeFileSync(join(dir, 'service-worker.js'), newWorker);
      for (const f of readdirSync(dir)) if (/^(index\.html|service-worker\.js)\.(br|gz)$/.test(f)) rmSync(join(dir, f));

      // The next visit still plays the build it has, fetches the new one meanwhile and says so.
      await openGame(page, server.url, 'seed=1');
      assert.equal(await page.$('meta[name="build-mark"]'), null, 'the build in use plays on');
      await page.waitForFunction(() => window.steelfront.updateReady, { timeout: 60000 });
      assert.deepEqual(await page.$$eval('#storage:not([hidden])', (n) => n.map((e) => e.textContent)),
                       ['An update is ready: it starts the next time the game opens.']);
      await page.waitForFunction((old) => caches.keys().then((k) => k.length === 1 && k[0] !== old),
                                 { timeout: 30000, polling: 100 }, oldCache);

      // The start after: the new build, nothing more to say, and the campaign as it was.
      await openGame(page, server.url, 'seed=1&frames=2&dump');
      const later = await waitFinished(page);
      assert.notEqual(await page.$('meta[name="build-mark"]'), null, 'the new build starts');
      assert.equal(await page.evaluate(() => window.steelfront.updateReady), false);
      assert.deepEqual(await page.$$eval('#storage:not([hidden])', (n) => n.length), 0);
      assert.deepEqual(later.campaign, played.campaign, 'the save is untouched by the update');
      assert.deepEqual(page.errors, []);
    });
  });

  test('the server sends each file compressed as the browser asks, with its type and how long to keep it', async () => {
    const server = await serve();
    try {
      const files = [
        ['index.html', join(webDir, 'index.html'), 'text/html; charset=utf-8', 'no-cache'],
        ['service-worker.js', join(webDir, 'service-worker.js'), 'text/javascript; charset=utf-8', 'no-cache'],
        ['manifest.webmanifest', join(webDir, 'manifest.webmanifest'), 'application/manifest+json', 'no-cache'],
        ...[['steelfront.js', 'text/javascript; charset=utf-8'], ['steelfront.wasm', 'application/wasm'],
            ['steelfront.data', 'application/octet-stream']]
          .map(([name, type]) => [builtFile(name).split('/').at(-1), builtFile(name), type, 'public, max-age=31536000, immutable']),
      ];
      for (const [name, path, type, cache] of files) {
        const plain = readFileSync(path);
        for (const [accept, encoding, decode] of [['br, gzip', 'br', brotliDecompressSync], ['gzip, deflate', 'gzip', gunzipSync],
                                                  ['', undefined, (b) => b], ['br;q=0, gzip', 'gzip', gunzipSync]]) {
          const r = await get(server.url + name, { 'Accept-Encoding': accept });
          assert.equal(r.status, 200, name);
          assert.equal(r.headers['content-encoding'], encoding, `${name} asked with "${accept}"`);
          assert.equal(r.headers['content-type'], type, name);
          assert.equal(r.headers['cache-control'], cache, name);
          assert.equal(r.headers.vary, 'Accept-Encoding', name);
          assert.equal(Number(r.headers['content-length']), r.body.length, name);
          assert.ok(decode(r.body).equals(plain), `${name} comes as it is built`);
          if (encoding && name !== 'manifest.webmanifest') assert.ok(r.body.length < plain.length * 0.6, `${name} is smaller`);
        }
      }
      assert.equal((await get(server.url, { 'Accept-Encoding': 'br' })).headers['content-encoding'], 'br', 'the page at /');
      assert.equal((await get(server.url + 'index.html.br')).status, 404, 'the copies are not served by their own names');
      assert.equal((await get(server.url + 'nothing.js')).status, 404);
      assert.equal((await get(server.url + '../README.md')).status, 404);
      assert.equal((await get(server.url + 'scripts/reach_battle.txt')).status, 200);
    } finally {
      await server.close();
    }
  });

  test('one loading bar counts all the bytes of the game up to 100 %', async () => {
    const server = await serve();
    const context = await browser.createBrowserContext();
    try {
      const page = await context.newPage();
      // What the bar says, each time it changes.
      await page.evaluateOnNewDocument(() => {
        window.loadingSaid = [];
        document.addEventListener('DOMContentLoaded', () => {
          const text = document.getElementById('status-text');
          new MutationObserver(() => window.loadingSaid.push(text.textContent)).observe(text, { childList: true, characterData: true, subtree: true });
        });
      });
      // A link slow enough to see the bytes arrive: about 5 s for the game.
      const cdp = await page.createCDPSession();
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions',
                     { offline: false, latency: 20, downloadThroughput: 400 * 1024, uploadThroughput: 100 * 1024 });
      await openGame(page, server.url, 'seed=1');
      const said = await page.evaluate(() => window.loadingSaid);
      const percents = said.map((s) => {
        const m = /^Loading… (\d+) %$/.exec(s);
        assert.ok(m, `the bar says "${s}"`);
        return Number(m[1]);
      });
      assert.ok(percents.length >= 5, `the bar moves on as the bytes come (${percents.join(' ')})`);
      assert.deepEqual(percents, [...percents].sort((a, b) => a - b), 'it never goes back');
      assert.equal(percents.at(-1), 100);
      assert.equal(await page.evaluate(() => window.steelfront.loadedPercent), 100);
      assert.equal(await page.$eval('#bar', (b) => b.getAttribute('aria-valuenow')), '100');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await server.close();
    }
  });
});
