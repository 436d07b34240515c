// The web build end to end in Debian's headless Chromium: the title as the desktop draws it,
// touch on the menu and on the battle keys, the shared input scripts, and saves across a reload.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { dump, launch, openGame, repo, serve, waitBrowserFrames, waitFinished, waitForScene, waitFrames } from './harness.mjs';

const desktopGame = process.env.SF_DESKTOP_GAME || join(repo, 'build', 'ci', 'app', 'steelfront');

let server;
let browser;
before(async () => {
  server = await serve();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Where a GUI point shows on the page: the GUI is as wide as the game says (the screen's own
// shape, or letterboxed past 21:9 and for a menu narrower than 16:9), its middle 1280 units at
// 0 to 1280.
async function guiToPage(page) {
  const d = await dump(page);
  const vp = page.viewport();
  const gw = d.view.gui_width;
  const scale = Math.min(vp.width / gw, vp.height / 720);
  const ox = (vp.width - gw * scale) / 2, oy = (vp.height - 720 * scale) / 2, left = (1280 - gw) / 2;
  return (x, y) => ({ x: ox + (x - left) * scale, y: oy + y * scale });
}

// What the battle's on-screen keys hold: the codes of the actions they do (bound to the
// keyboard's and the controller's keys), in the order of the controls page.
const kForward = 256, kTurretLeft = 261, kCannon = 263;

// The middle of the on-screen key of a code, in GUI units.
function keyCentre(d, code) {
  const k = d.touch_keys.find((key) => key.code === code);
  return [k.x + k.w / 2, k.y + k.h / 2];
}

// A page of its own: its own storage, as a new visitor has.
async function freshPage() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1280, height: 720, hasTouch: true });
  return page;
}

// Compares two PNGs in the browser (which decodes them): their sizes, and how far apart they
// are once both are shrunk to a coarse grid (0 the same, 255 opposite), and how many colours
// the first has.
async function comparePictures(page, a, b) {
  return page.evaluate(async (a64, b64) => {
    const load = (b) => new Promise((ok, fail) => {
      const img = new Image();
      img.onload = () => ok(img);
      img.onerror = fail;
      img.src = 'data:image/png;base64,' + b;
    });
    const [ia, ib] = [await load(a64), await load(b64)];
    const pixels = (img, w, h) => {
      const c = document.createElement('canvas');
      c.width = w; c.height = h;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, w, h);
      return g.getImageData(0, 0, w, h).data;
    };
    const full = pixels(ia, ia.width, ia.height);
    const colours = new Set();
    for (let i = 0; i < full.length; i += 4 * 7) colours.add((full[i] << 16) | (full[i + 1] << 8) | full[i + 2]);
    const [pa, pb] = [pixels(ia, 64, 36), pixels(ib, 64, 36)];
    let diff = 0;
    for (let i = 0; i < pa.length; i += 4) {
      diff += Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2]);
    }
    return { a: [ia.width, ia.height], b: [ib.width, ib.height], colours: colours.size, diff: diff / (64 * 36 * 3) };
  }, a.toString('base64'), b.toString('base64'));
}

// Two dumps alike: the same structure and texts, and reals equal to a few parts in a billion.
function assertSameState(a, b, at = 'dump') {
  if (typeof a === 'number' && typeof b === 'number') {
    assert.ok(Math.abs(a - b) <= 1e-9 * Math.max(1, Math.abs(a), Math.abs(b)), `${at}: ${a} against ${b}`);
  } else if (a && b && typeof a === 'object' && typeof b === 'object') {
    assert.deepEqual(Object.keys(a), Object.keys(b), at);
    for (const k of Object.keys(a)) assertSameState(a[k], b[k], `${at}.${k}`);
  } else {
    assert.equal(a, b, at);
  }
}

describe('the web build', () => {
  test('draws the title as the desktop does', async (t) => {
    assert.ok(existsSync(desktopGame), `the desktop game is needed for the comparison: ${desktopGame}`);
    const page = await freshPage();
    await openGame(page, server.url, 'seed=7&frames=20');
    await waitFinished(page);
    await page.evaluate(() => document.querySelectorAll('.notice, #fullscreen').forEach((e) => { e.style.visibility = 'hidden'; }));
    const web = await page.screenshot({ type: 'png' });

    const dir = mkdtempSync(join(process.env.TMPDIR || tmpdir(), 'sf-web-title-'));
    try {
      execFileSync(desktopGame, ['--offscreen', '--seed', '7', '--frames', '20', '--data-dir', join(dir, 'data'),
                                 '--screenshot', join(dir, 'title.png')],
                   { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
      const desktop = readFileSync(join(dir, 'title.png'));
      const c = await comparePictures(page, web, desktop);
      assert.deepEqual(c.a, [1280, 720]);
      assert.deepEqual(c.b, [1280, 720]);
      assert.ok(c.colours > 500, `a title full of detail, not a blank page (${c.colours} colours)`);
      t.diagnostic(`mean difference from the desktop's title: ${c.diff.toFixed(2)}`);
      assert.ok(c.diff < 3, `the same picture as the desktop's (mean difference ${c.diff.toFixed(1)})`);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('on a phone, a touch on START reaches the market, and two fingers hold two battle keys', async () => {
    const page = await freshPage();
    // A phone held sideways, three pixels a point: the game as wide as the screen.
    const phone = { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true };
    await page.setViewport(phone);
    await openGame(page, server.url, 'seed=3');
    await page.waitForFunction(() => window.steelfront.firstFrameMs !== null);
    assert.equal((await dump(page)).scene, 'rTitle');
    assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'none', 'no notice held sideways');
    let at = await guiToPage(page);
    const tap = (x, y) => page.touchscreen.tap(at(x, y).x, at(x, y).y);
    await tap(336, 544);
    await waitForScene(page, 'rBuy');

    // Into a battle with the catalogue's first tank, by taps.
    for (const [x, y] of [[960, 360], [288, 384], [288, 672], [1208, 656]]) {
      await tap(x, y);
      await waitFrames(page, 8);
    }
    await waitForScene(page, 'rLvl1');
    const turretAngle = (d) => d.entities.find((e) => e.kind === 'oTurret1' || e.kind.startsWith('oTurret')).angle;
    const tank = (d) => d.entities.find((e) => e.kind === 'oTank1');
    const before = await waitFrames(page, 90);  // past the briefing
    at = await guiToPage(page);
    // W on the left pad and turret-left on the right pad, held together.
    const cdp = await page.createCDPSession();
    const points = [{ ...at(...keyCentre(before, kForward)), id: 1 }, { ...at(...keyCentre(before, kTurretLeft)), id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    const held = await waitFrames(page, 45);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assert.ok(tank(held).speed > tank(before).speed, `the tank speeds up (${tank(before).speed} -> ${tank(held).speed})`);
    assert.notEqual(turretAngle(held), turretAngle(before), 'the turret turns at the same time');

    // Upright, the page asks for the phone to be turned.
    await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
    assert.equal(await page.$eval('#turn', (e) => getComputedStyle(e).display), 'flex');
    assert.match(await page.$eval('#turn', (e) => e.textContent), /Turn your phone/);
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  for (const [width, height] of [[844, 390], [932, 430]]) {
    test(`on a ${width} x ${height} phone the game fills the screen, every button answers a tap and a held key shows it`, async () => {
      const page = await freshPage();
      await page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true });
      await openGame(page, server.url, 'seed=5');
      await page.waitForFunction(() => window.steelfront.firstFrameMs !== null);
      // The canvas takes the whole screen, and the game a GUI of the screen's own shape.
      assert.deepEqual(await page.$eval('#canvas', (e) => [e.getBoundingClientRect().width, e.getBoundingClientRect().height]),
                       [width, height]);
      await page.waitForFunction((w) => window.steelfront.dump().view.gui_width === w, { timeout: 5000 },
                                 Math.round(720 * width / height));
      let at = await guiToPage(page);
      const tap = async (x, y) => {
        await page.touchscreen.tap(at(x, y).x, at(x, y).y);
        await waitFrames(page, 6);
      };
      const has = (kind) => page.waitForFunction((k) => window.steelfront.dump().entities.some((e) => e.kind === k),
                                                 { timeout: 10000, polling: 100 }, kind);
      const gone = (kind) => page.waitForFunction((k) => !window.steelfront.dump().entities.some((e) => e.kind === k),
                                                  { timeout: 10000, polling: 100 }, kind);
      const place = async (kind) => {
        const e = (await dump(page)).entities.find((x) => x.kind === kind);
        return [e.x, e.y];
      };
      // The title's buttons, each opening its screen, and each screen's way back.
      await tap(96, 250);
      await has('oOptions');
      await tap(640, 588);
      await gone('oOptions');
      await tap(1184, 250);
      await has('oBoard');
      await tap(640, 620);
      await gone('oBoard');
      await tap(640, 544);
      await waitForScene(page, 'rCredits');
      await tap(...(await place('oBackArrow1')));
      await waitForScene(page, 'rTitle');
      await tap(336, 544);
      await waitForScene(page, 'rBuy');
      // The market's: the catalogue, the garage and back, the supply shop and back.
      await tap(960, 360);
      await has('o128x64');  // the catalogue's slot buttons
      await tap(70, 200);
      await waitForScene(page, 'rGarage');
      await tap(...(await place('oGarageBack')));
      await waitForScene(page, 'rBuy');
      await tap(70, 440);
      await has('obj_supply_store');
      await tap(...(await place('oStoreBack')));
      await gone('obj_supply_store');
      // The prize wheel and back.
      await tap(...(await place('oWheelIcon')));
      await has('oWheel');
      await tap(...(await place('oWheelBack')));
      await gone('oWheel');
      // A tank, and into battle.
      await tap(960, 360);
      for (const [x, y] of [[288, 384], [288, 672], [1208, 656]]) await tap(x, y);
      await waitForScene(page, 'rLvl1');
      const d = await waitFrames(page, 90);  // past the briefing
      at = await guiToPage(page);
      const fire = d.touch_keys.find((k) => k.code === kCannon);
      const corner = at(fire.x, fire.y), far = at(fire.x + fire.w, fire.y + fire.h);
      const clip = { x: corner.x, y: corner.y, width: far.x - corner.x, height: far.y - corner.y };
      // The keys stand in the screen's bottom-right corner, a thumb's width each.
      assert.ok(far.x > width - 20 - (fire.w + 16) * height / 720, `the fire key near the right edge (${far.x})`);
      assert.ok(fire.w >= 96 && fire.h >= 96);
      const up = await page.screenshot({ type: 'png', clip });
      const cdp = await page.createCDPSession();
      const centre = at(...keyCentre(d, kCannon));
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ ...centre, id: 1 }] });
      await waitFrames(page, 8);
      const down = await page.screenshot({ type: 'png', clip });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      const c = await comparePictures(page, up, down);
      assert.ok(c.diff > 8, `the held key is drawn pressed (mean difference ${c.diff.toFixed(1)})`);
      assert.deepEqual(page.errors, []);
      await page.browserContext().close();
    });
  }

  test('the page keeps browser gestures off the game, has a fullscreen button, and starts sound at the first tap', async () => {
    const page = await freshPage();
    // As a browser that plays nothing before a gesture: every sound context starts suspended.
    await page.evaluateOnNewDocument(() => {
      const Real = window.AudioContext;
      window.AudioContext = window.webkitAudioContext = class extends Real {
        constructor(...args) {
          super(...args);
          this.suspend();
        }
      };
    });
    await openGame(page, server.url, 'seed=2');
    await page.waitForFunction(() => window.steelfront.firstFrameMs !== null);
    const prevented = await page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const events = [new MouseEvent('contextmenu', { bubbles: true, cancelable: true }),
                      new WheelEvent('wheel', { bubbles: true, cancelable: true, deltaY: 100 }),
                      new TouchEvent('touchmove', { bubbles: true, cancelable: true }),
                      new MouseEvent('dblclick', { bubbles: true, cancelable: true })];
      return events.map((e) => { canvas.dispatchEvent(e); return [e.type, e.defaultPrevented]; });
    });
    assert.deepEqual(prevented, [['contextmenu', true], ['wheel', true], ['touchmove', true], ['dblclick', true]]);
    assert.equal(await page.$eval('#canvas', (e) => getComputedStyle(e).touchAction), 'none');

    const sound = () => page.evaluate(() => Module.SDL2.audioContext.state);
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, { timeout: 10000 });
    await waitFrames(page, 10);
    assert.equal(await sound(), 'suspended', 'no sound before a tap');
    await page.touchscreen.tap(640, 200);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 5000 });

    await page.click('#fullscreen');
    await page.waitForFunction(() => !!document.fullscreenElement, { timeout: 5000 });
    // The page hears of fullscreen by its change event, which comes a frame after the element.
    const stepsAside = await page.waitForFunction(() => document.getElementById('fullscreen').hidden,
                                                  { timeout: 2000 }).then(() => true, () => false);
    assert.equal(stepsAside, true, 'the button steps aside in fullscreen');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('a hidden page pauses the battle under its pause screen and saves; shown again, the game goes on', async () => {
    const page = await freshPage();
    await openGame(page, server.url, 'script=/scripts/reach_battle.txt');
    await waitForScene(page, 'rLvl1', 30000);
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const paused = (d) => d.entities.some((e) => e.kind === 'oPause');
    const tank = (d) => d.entities.find((e) => e.kind === 'oTank1');
    await page.evaluate(() => { try { Module.FS.unlink('/save/savedata.ini'); } catch (e) { /* none yet */ } });
    await setHidden(true);
    const hidden = await dump(page);
    assert.ok(paused(hidden), 'the pause screen is up as the page hides');
    await page.waitForFunction(() => !window.steelfront.savesPending);
    assert.match(await page.evaluate(() => Module.FS.readFile('/save/savedata.ini', { encoding: 'utf8' })), /\[save1\]/);
    await waitBrowserFrames(page, 30);
    assert.equal((await dump(page)).frame, hidden.frame, 'no frames while hidden');

    await setHidden(false);
    const shown = await waitFrames(page, 30);
    assert.ok(paused(shown), 'the battle waits for the player');
    assert.equal(tank(shown).x, tank(hidden).x, 'the tank held still under the pause screen');
    await page.touchscreen.tap(640, 280);  // RESUME
    await page.waitForFunction(() => !window.steelfront.dump().entities.some((e) => e.kind === 'oPause'),
                               { timeout: 5000, polling: 100 });
    assert.notEqual(tank(await waitFrames(page, 15)).x, tank(shown).x, 'the tank drives on');
    assert.deepEqual(page.errors, []);
    await page.browserContext().close();
  });

  test('EXIT saves and returns to the title; links open in a new tab', async () => {
    const page = await freshPage();
    await openGame(page, server.url, 'seed=4');
    await page.waitForFunction(() => window.steelfront.firstFrameMs !== null);
    const titleId = (d) => d.entities.find((e) => e.kind === 'oTitle').id;
    const before = titleId(await dump(page));
    await page.touchscreen.tap(944, 544);  // EXIT
    // The title starts afresh: a new title entity.
    await page.waitForFunction((id) => {
      const title = window.steelfront.dump().entities.find((e) => e.kind === 'oTitle');
      return title && title.id !== id;
    }, { timeout: 10000, polling: 100 }, before);
    await page.waitForFunction(() => !window.steelfront.savesPending);
    const after = await dump(page);
    assert.equal(after.scene, 'rTitle');
    assert.equal(await page.evaluate(() => window.steelfront.finished), false, 'the page goes on');
    const saved = await page.evaluate(() => Module.FS.readFile('/save/savedata.ini', { encoding: 'utf8' }));
    assert.match(saved, /\[save1\]/);

    const opened = page.browserContext().waitForTarget((t) => t.url().startsWith('https://'), { timeout: 10000 });
    // A click this time: the tab that opens takes the touch's end away from this page.
    await page.mouse.click(944, 656);  // MORE GAMES
    const tab = await opened;
    assert.match(tab.url(), /^https:\/\//);
    assert.equal(page.url().startsWith(server.url), true, 'the game stays in its own tab');
    await page.browserContext().close();
  });

  test('the shared input script reaches a battle, the same one as on the desktop', async () => {
    const page = await freshPage();
    await openGame(page, server.url, 'script=/scripts/reach_battle.txt&frames=60&dump');
    const final = await waitFinished(page);
    assert.equal(final.scene, 'rLvl1');
    assert.equal(final.frame, 60);
    assert.equal(final.campaign.body, 1);
    assert.equal(final.campaign.turret, 1);
    assert.ok(final.entities.some((e) => e.kind === 'oTank1'), 'the player tank is on the field');
    await page.browserContext().close();

    // The desktop plays the same script to the same battlefield, entity for entity; only the
    // last bits of the two maths libraries' angles may differ.
    const dir = mkdtempSync(join(process.env.TMPDIR || tmpdir(), 'sf-web-dump-'));
    try {
      execFileSync(desktopGame, ['--headless', '--data-dir', join(dir, 'data'), '--frames', '60', '--script',
                                 join(repo, 'tests', 'scripts', 'reach_battle.txt'), '--dump', join(dir, 'dump.json')]);
      // What each drew is its own: the page draws its texts, the headless game none.
      const { texts: drawn, ...played } = final;
      const { texts: none, ...headless } = JSON.parse(readFileSync(join(dir, 'dump.json'), 'utf8'));
      assert.ok(drawn.length > 0, 'the page lists the texts it drew');
      assert.deepEqual(none, []);
      assertSameState(played, headless);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });

  test('a copy of the campaign saved from the options loads back, and a damaged one changes nothing', async () => {
    const page = await freshPage();
    await openGame(page, server.url, 'seed=4');
    await page.waitForFunction(() => window.steelfront.firstFrameMs !== null);
    const frameNow = async () => (await dump(page)).frame;
    const tapAndWait = async (x, y) => {
      await page.touchscreen.tap(x, y);
      await waitFrames(page, 3);
    };
    // The page's download is the anchor's click: taken here, as the browser would save it.
    await page.evaluate(() => {
      window.downloads = [];
      HTMLAnchorElement.prototype.click = function () {
        if (this.download) fetch(this.href).then((r) => r.text()).then((text) => window.downloads.push({ name: this.download, text }));
      };
    });
    await tapAndWait(96, 250);   // the options
    await tapAndWait(870, 588);  // CAMPAIGN
    await tapAndWait(455, 368);  // SAVE A COPY
    await page.waitForFunction(() => window.downloads.length === 1, { timeout: 10000 });
    const copy = await page.evaluate(() => window.downloads[0]);
    assert.equal(copy.name, 'steelfront-campaign.json');
    const bundle = JSON.parse(copy.text);
    assert.equal(bundle.format, 'steelfront-campaign');
    assert.match(bundle.files['savedata.ini'], /\[save1\]/);

    const dir = mkdtempSync(join(process.env.TMPDIR || tmpdir(), 'sf-web-copy-'));
    try {
      const load = async (name, text) => {
        const file = join(dir, name);
        writeFileSync(file, text);
        const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 10000 }), page.touchscreen.tap(825, 368)]);
        await chooser.accept([file]);
      };
      const before = await page.evaluate(() => Module.FS.readFile('/save/savedata.ini', { encoding: 'utf8' }));
      const damaged = { ...bundle, files: { ...bundle.files, 'savedata.ini': '[save1]\nwarfunds = lots\n' } };
      await load('damaged.json', JSON.stringify(damaged));
      await page.waitForFunction(() => window.steelfront.dump().texts.some((t) => t.text.startsWith('Not loaded')),
                                 { timeout: 10000, polling: 100 });
      assert.equal(await page.evaluate(() => Module.FS.readFile('/save/savedata.ini', { encoding: 'utf8' })), before,
                   'the campaign is unchanged');

      const richer = { ...bundle, files: { ...bundle.files, 'savedata.ini': bundle.files['savedata.ini'].replace(/warfunds = [0-9.]+/, 'warfunds = 4321') } };
      const from = await frameNow();
      await load('richer.json', JSON.stringify(richer));
      await page.waitForFunction((f) => {
        const d = window.steelfront.dump();
        return d.frame > f && d.scene === 'rTitle' && d.campaign.funds === 4321 && !d.entities.some((e) => e.kind === 'oOptions');
      }, { timeout: 10000, polling: 100 }, from);
      assert.equal(page.errors.length, 0, page.errors.join('\n'));
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
    await page.browserContext().close();
  });

  test('a save written in one visit is there after a reload', async () => {
    const page = await freshPage();
    await openGame(page, server.url, 'script=/scripts/fire_and_save.txt&frames=200&dump');
    const first = await waitFinished(page);
    assert.equal(await page.evaluate(() => window.steelfront.storageKept), true);
    assert.equal(first.campaign.ammo, 120 - 2);
    await openGame(page, server.url, 'seed=1&frames=2&dump');
    const second = await waitFinished(page);
    assert.deepEqual(second.campaign, first.campaign);
    await page.browserContext().close();
  });

  test('a second tab plays on without writing its progress over the first tab\'s', async () => {
    const context = await browser.createBrowserContext();
    const first = await context.newPage();
    await openGame(first, server.url, 'seed=1');
    assert.equal(await first.evaluate(() => window.steelfront.storageKept), true);
    const second = await context.newPage();
    await openGame(second, server.url, 'script=/scripts/fire_and_save.txt&frames=170&dump');
    assert.equal(await second.evaluate(() => window.steelfront.storageKept), false);
    assert.deepEqual(await second.$$eval('#storage:not([hidden])', (n) => n.map((e) => e.textContent)),
                     ['The game is open in another tab: progress here will not be kept.']);
    const played = await waitFinished(second);
    assert.equal(played.campaign.ammo, 120 - 2, 'the second tab plays and saves for itself');
    await second.close();
    await first.close();

    const later = await context.newPage();
    await openGame(later, server.url, 'seed=1&frames=2&dump');
    const kept = await waitFinished(later);
    assert.equal(await later.evaluate(() => window.steelfront.storageKept), true, 'the saves are free again');
    assert.equal(kept.campaign.ammo, 120, 'the first tab\'s campaign, untouched');
    await context.close();
  });

  test('a browser that refuses storage still plays, and says so once', async () => {
    const page = await freshPage();
    await page.evaluateOnNewDocument(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
    await openGame(page, server.url, 'script=/scripts/reach_battle.txt&frames=60&dump');
    const final = await waitFinished(page);
    assert.equal(final.scene, 'rLvl1');
    assert.equal(await page.evaluate(() => window.steelfront.storageKept), false);
    const notices = await page.$$eval('#storage:not([hidden])', (n) => n.map((e) => e.textContent));
    assert.deepEqual(notices, ['This browser keeps no saved games here: progress will not be kept.']);
    await page.browserContext().close();
  });
});
