// Plays the first level in the browser like a player: one stroke through every ring with a finger,
// the details dragged onto the drawing, the start button, the joystick held towards the enemy
// until the fight ends; then reloads the page and finds the saved game kept.
import assert from 'node:assert/strict';
import {mkdirSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';

import {colourCount, decodePng, nextFrame, openBrowser, probe, Touch, waitFor, webFolder} from './browser.mjs';

const shots = process.env.VENDALOO_WEB_SHOTS || join(webFolder, 'shots');
let session;
let touch;

async function screenshot(name) {
  const png = await session.page.screenshot({type: 'png'});
  writeFileSync(join(shots, name + '.png'), png);
  return decodePng(png);
}

// Moves a held finger in steps of a few pixels, one step a frame, as a finger draws.
async function slide(from, to, id = 0, step = 8) {
  const count = Math.max(1, Math.ceil(Math.hypot(to[0] - from[0], to[1] - from[1]) / step));
  for (let i = 1; i <= count; ++i) {
    await touch.move(from[0] + (to[0] - from[0]) * i / count, from[1] + (to[1] - from[1]) * i / count, id);
    await nextFrame(session.page);
  }
}

async function frames(count) {
  for (let i = 0; i < count; ++i) await nextFrame(session.page);
}

before(async () => {
  mkdirSync(shots, {recursive: true});
  session = await openBrowser();
  touch = new Touch(session.cdp);
});

after(async () => {
  if (session) await session.close();
});

async function tap(at) {
  await touch.start(...at);
  await frames(2);
  await touch.end();
}

// One stroke around the pilot through every ring, closed, so the ring of balls shields it.
async function drawFighter(state) {
  const pilot = state.player.pilot;
  const zones = [...state.zones].sort((a, b) =>
      Math.atan2(a[1] - pilot[1], a[0] - pilot[0]) - Math.atan2(b[1] - pilot[1], b[0] - pilot[0]));
  zones.push(zones[0]);
  await touch.start(...zones[0]);
  await nextFrame(session.page);
  for (let i = 1; i < zones.length; ++i) await slide(zones[i - 1], zones[i]);
  await touch.end();
  state = await waitFor(session.page, (p) => p.allBallsSpawned, 'every ball of the stroke');
  assert.ok(state.player.balls.length >= zones.length, `${state.player.balls.length} balls`);
  await frames(10);
  return state;
}

// Each detail of the menu dragged onto a ball of the half that faces the enemy (on the right).
async function placeDetails() {
  let state;
  for (let attempt = 0; attempt < 12; ++attempt) {
    state = await probe(session.page);
    const slot = state.details.find((detail) => !detail.locked && detail.slot);
    if (!slot) break;
    const balls = [...state.player.balls].sort((a, b) => a[0] - b[0]);
    const ball = balls[Math.floor(balls.length * 0.75)];
    const drop = [ball[0] + state.dropOffset[0], ball[1] + state.dropOffset[1]];
    await touch.start(...slot.slot);
    await nextFrame(session.page);
    await slide(slot.slot, drop, 0, 20);
    await frames(2);
    await touch.end();
    await frames(8);
  }
  state = await waitFor(session.page, (p) => p.start, 'the start button');
  assert.equal(state.details.filter((detail) => !detail.locked).length, 0, 'no detail is left in the menu');
  return state;
}

// The finger held on the joystick, pointed from our pilot at the enemy's, until the fight ends.
async function steer(onFirstFrames) {
  const {page} = session;
  const viewport = page.viewport();
  const hold = [viewport.width * 0.5, viewport.height * 0.6];
  const reach = 50;
  await touch.start(...hold);
  let state;
  const started = Date.now();
  while (Date.now() - started < 120000) {
    state = await probe(page);
    if (state.state !== 'Game') break;
    const from = state.player.pilot, to = state.enemy.pilot;
    if (from && to) {
      const length = Math.hypot(to[0] - from[0], to[1] - from[1]) || 1;
      await touch.move(hold[0] + reach * (to[0] - from[0]) / length, hold[1] + reach * (to[1] - from[1]) / length);
    }
    if (onFirstFrames) {
      await frames(15);
      await onFirstFrames();
      onFirstFrames = null;
    }
    await frames(5);
  }
  await touch.end();
  assert.notEqual(state.state, 'Game', 'the fight ended within two minutes');
  return waitFor(page, (p) => p.result, 'the result panel');
}

test('the first level plays with touch and the saved game survives a reload', async (t) => {
  const {page, url, log} = session;
  let state;
  let freshRecord;
  let won;

  await t.test('the page loads to the drawing screen', async () => {
    await page.goto(url);
    state = await waitFor(page, (p) => p.state === 'Drawing' && p.zones.length > 0, 'the drawing screen');
    freshRecord = JSON.parse(state.record);
    const viewport = page.viewport();
    assert.deepEqual(state.screen, [viewport.width, viewport.height], 'the canvas fills the portrait screen');
    const cover = await page.$eval('#cover', (element) => element.classList.contains('gone'));
    assert.ok(cover, 'the loading cover is gone once the game runs');
    await frames(10);  // the level's parts settle
  });

  await t.test('a tap is one press: a second finger and the mouse events after it are ignored', async () => {
    const before = (await probe(page)).presses;
    // Below the rings, on the paper: a tap there draws nothing that lasts.
    const tapAt = [state.zones[0][0], page.viewport().height - 20];
    await touch.start(...tapAt);
    await frames(2);
    await touch.start(tapAt[0] + 60, tapAt[1], 1);
    await frames(2);
    await touch.end(1);
    await touch.end(0);
    // The mouse events a browser may send after a tap, for pages that know only the mouse.
    const click = async (x, y) => {
      for (const type of ['mousePressed', 'mouseReleased'])
        await session.cdp.send('Input.dispatchMouseEvent', {type, x, y, button: 'left', clickCount: 1});
    };
    await click(...tapAt);
    await frames(5);
    assert.equal((await probe(page)).presses, before + 1);
    // Well after the last touch, a mouse is the pointer, as on a desktop.
    const since = await page.evaluate(() => performance.now());
    while (await page.evaluate(() => performance.now()) - since < 1000) await nextFrame(page);
    await click(...tapAt);
    await frames(5);
    assert.equal((await probe(page)).presses, before + 2);
  });

  // A lost fight is played again from the retry button, as a player would, up to three times.
  await t.test('the level is drawn, equipped and fought until a win', async () => {
    for (let round = 1; round <= 3 && !won; ++round) {
      state = await waitFor(page, (p) => p.state === 'Drawing' && p.zones.length > 0, 'the drawing screen');
      await frames(10);
      state = await drawFighter(state);
      if (round === 1) assert.ok(colourCount(await screenshot('1-drawing')) > 20, 'the drawing screen shows a picture');
      state = await placeDetails();
      await tap(state.start);
      await waitFor(page, (p) => p.state === 'Game', 'the fight');
      const fightShot = async () => assert.ok(colourCount(await screenshot('2-fight')) > 20, 'the fight shows a picture');
      state = await steer(round === 1 ? fightShot : null);
      await screenshot(`3-${state.result}`);
      t.diagnostic(`round ${round}: ${state.result}`);
      if (state.result === 'win') {
        // Through the reward panels until the win is stored.
        const stored = (p) => JSON.parse(p.record).completedLevelCount > freshRecord.completedLevelCount;
        for (let panel = 0; panel < 40 && !stored(state); ++panel) {
          if (state.next) await tap(state.next);
          await frames(30);
          state = await probe(page);
        }
        assert.ok(stored(state), 'the win is stored');
        won = JSON.parse(state.record);
      } else {
        state = await waitFor(page, (p) => p.next, 'the retry button');
        await tap(state.next);
      }
    }
    assert.ok(won, 'a win within three fights');
    assert.equal(won.completedLevelCount, freshRecord.completedLevelCount + 1);
  });

  await t.test('the saved game is there after a reload', async () => {
    // The store is written to IndexedDB after the save; its write may still be under way.
    await page.waitForFunction(() => !Module.vendalooStore.writing, {timeout: 10000});
    await page.reload();
    state = await waitFor(page, (p) => p.state === 'Drawing', 'the drawing screen after the reload');
    // The progress and the purse; a scene start may adjust other fields (prices) by itself.
    const kept = (record) => ({levels: record.completedLevelCount, played: record.levelCount,
      money: record.Currencies.money, inventory: record.Inventory, equipment: record.Equipment});
    assert.deepEqual(kept(JSON.parse(state.record)), kept(won));
  });

  assert.deepEqual(log.filter((line) => /error|abort/i.test(line)), [], 'the page logged no error');
});
