// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Plays the page in Chromium with a long run of seeded random events, as a pupil mashing keys,
// typing through an input method, clicking and tapping anywhere, pasting anything, resizing the
// window and moving it between screens might, and checks after each event what the page shows
// against the quiz's rules, the layout and the console. Every run of the quiz goes on to
// its last question now and then; the closing message is then dismissed, and the events go on in
// a new page. At the end the remaining questions are answered right and the run is ended.
//
//   SECTOR_DRILL_SOAK_SEED=N SECTOR_DRILL_SOAK_EVENTS=M ctest --preset web -R browser_soak
//
// repeats a run: the seed (printed at the start and in any failure, so in CI's log) gives both the
// events and the questions, which the test site draws from its address. Without a seed, one is
// drawn from the clock.

import { test } from 'node:test';

import { DENOMINATOR_GIVEN_UP_TO, LAST_QUESTION } from './quiz_facts.mjs';
import { TEST_SITE, drillEnded, drillShown, fraction, useChromium } from './support.mjs';

const SEED = process.env.SECTOR_DRILL_SOAK_SEED
  ? Number(process.env.SECTOR_DRILL_SOAK_SEED) >>> 0
  : (Date.now() ^ (process.pid << 16)) >>> 0;
const EVENTS = Number(process.env.SECTOR_DRILL_SOAK_EVENTS ?? 2500);
const REPEAT = `SECTOR_DRILL_SOAK_SEED=${SEED} SECTOR_DRILL_SOAK_EVENTS=${EVENTS}`;
console.log(
  `soak: seed ${SEED}, ${EVENTS} events (repeat with: ${REPEAT} ctest --preset web -R browser_soak)`
);

function mulberry32(seed) {
  let a = seed;
  return () => {
    a = (a + 0x6d2b79f5) | 0;
    let t = Math.imul(a ^ (a >>> 15), 1 | a);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}
const random = mulberry32(SEED);
const roll = (n) => Math.floor(random() * n);
const pick = (list) => list[roll(list.length)];
const chance = (p) => random() < p;

// The table the quiz draws its angles from, by the index it draws (1 to 22).
const ANGLES = [
  0, 30, 36, 40, 45, 60, 72, 90, 120, 180, 80, 144, 240, 108, 135, 216, 270, 160, 288, 150, 200,
  225, 300,
];
const CONTROLS = [
  'Command1',
  'Command2',
  'Text1',
  'Text2',
  'Line1',
  'Line2',
  'Label2',
  'Label4',
  'Label5',
  'Label6',
  'Label7',
  'Label8',
  'Label9',
  'Label10',
  'Label11',
  'Label12',
  'Picture1',
  'Image1',
  'Image2',
];
const HINT = ['Label6', 'Label7', 'Label9', 'Label10', 'Label11', 'Label12', 'Line1'];
const ANSWER = ['Command2', 'Label8', 'Text1', 'Text2', 'Line2'];
const ALWAYS = ['Picture1', 'Image1', 'Image2'];

// The number at the head of a box as the quiz reads it, written plainly: blanks are skipped
// wherever they stand, fullwidth forms and the ideographic space fold to ASCII, anything else
// ends the text; then a decimal number with an optional exponent, or &H or &O digits; 0 if none.
function readNumber(text) {
  let ascii = '';
  for (const ch of text) {
    const c = ch.codePointAt(0);
    let a;
    if (c >= 1 && c < 0x80) a = ch;
    else if (c === 0x3000) a = ' ';
    else if (c >= 0xff01 && c <= 0xff5e) a = String.fromCharCode(c - 0xfee0);
    else break;
    if (a !== ' ' && a !== '\t' && a !== '\n') ascii += a;
  }
  if (ascii[0] === '&') {
    const base = { H: 16, h: 16, O: 8, o: 8 }[ascii[1]];
    if (!base) return 0;
    const digits = ascii.slice(2).match(base === 16 ? /^[0-9a-fA-F]*/ : /^[0-7]*/)[0];
    return digits ? parseInt(digits, base) : 0;
  }
  const [, sign, number, exponent] = ascii.match(/^([+-]?)(\d*(?:\.\d*)?)(?:[eE]([+-]?\d+))?/);
  if (!/\d/.test(number)) return 0;
  const value = Number(number + (exponent ? `e${exponent}` : ''));
  return sign === '-' ? -value : value;
}

// A run's questions: three draws each (mode, start direction, angle), exact in a float as the
// page's random source keeps them, given to the page in its address.
function newDraws() {
  return Array.from({ length: 300 }, () => roll(65536) / 65536);
}
function questionOf(draws, n) {
  const at = (i) => draws[(3 * (n - 1) + i) % draws.length];
  const mode = n <= DENOMINATOR_GIVEN_UP_TO ? 1 : Math.floor(at(0) * 2) + 1;
  return { mode, angle: ANGLES[Math.floor(at(2) * 22) + 1] };
}
const pupilBox = (mode) => (mode === 1 ? 'Text2' : 'Text1');
function givenBoxes(q) {
  const f = fraction(q.angle);
  return q.mode === 1
    ? { text1: String(f.denominator), text2: '' }
    : { text1: '', text2: String(f.numerator) };
}

// Random texts: the characters a pupil's keyboard and input method give, and some that nothing
// should give.
const TYPED = [
  '0',
  '1',
  '2',
  '5',
  '9',
  '12',
  ' ',
  '.',
  '+',
  '-',
  'E',
  'e',
  '&',
  'H',
  'O',
  'a',
  '/',
  '１',
  '２',
  '５',
  '　',
  '．',
  '問',
  'ご',
  '😀',
];
function randomCodePoint() {
  const ranges = [
    [0x20, 0x7e],
    [0xff01, 0xff5e],
    [0x3000, 0x3000],
    [0x3041, 0x30ff],
    [0x4e00, 0x9fff],
    [0x1f300, 0x1faff],
    [0x0300, 0x036f],
    [0x0590, 0x06ff],
    [0x200b, 0x200f],
    [0xd800, 0xdfff],
    [0xe000, 0xf8ff],
    [0x0, 0x1f],
  ];
  const [low, high] = pick(ranges);
  return String.fromCodePoint(low + roll(high - low + 1));
}
function randomText(length) {
  const parts = [];
  for (let i = 0; i < length; ++i) parts.push(chance(0.5) ? pick(TYPED) : randomCodePoint());
  return parts.join('');
}
// Short texts mostly, now and then some thousands of characters of anything, and rarely
// hundreds of kB: of digits (a leading number that long, or one behind that many blanks), of
// fullwidth forms or of emoji. Not of CJK: a box holding 100,000 characters outside the served
// fonts' subsets takes Chromium seconds to lay out each time it changes.
function pastedText() {
  const scale = roll(100);
  if (scale < 90) return randomText(1 + roll(64));
  if (scale < 98) return randomText(roll(10000));
  const bytes = 100000 + roll(400000);
  const huge = [
    () => '1'.repeat(bytes) + randomText(8),
    () => '　'.repeat(Math.floor(bytes / 3)) + '5',
    () =>
      Array.from({ length: Math.floor(bytes / 3) }, () =>
        String.fromCodePoint(0xff01 + roll(94))
      ).join(''),
    () =>
      Array.from({ length: Math.floor(bytes / 4) }, () =>
        String.fromCodePoint(0x1f300 + roll(0x300))
      ).join(''),
  ];
  return pick(huge)();
}

const KEYS = [
  'Enter',
  'Enter',
  'Space',
  'Tab',
  'Tab',
  'Shift+Tab',
  'Escape',
  'Backspace',
  'Delete',
  'ArrowLeft',
  'ArrowRight',
  'ArrowUp',
  'ArrowDown',
  'Home',
  'End',
  '0',
  '1',
  '2',
  '3',
  '4',
  '5',
  '6',
  '7',
  '8',
  '9',
  'a',
  'z',
  'E',
  'H',
  '.',
  '-',
  '&',
  'Shift',
  'Control',
  'Alt',
  'Meta',
  'Shift+Enter',
  'Control+Enter',
  'Alt+Enter',
  'Shift+Space',
  'Control+a',
  'Control+z',
  'Control+Shift+Z',
  'Control+Backspace',
  'Shift+Home',
  'Shift+5',
  'Control+5',
];
const FULLWIDTH = [
  '０',
  '１',
  '２',
  '３',
  '４',
  '５',
  '６',
  '７',
  '８',
  '９',
  '１２',
  '　',
  '．',
  'Ｅ',
  '＆Ｈ',
  '＋',
  '－',
];
const RATIOS = [0.5, 0.75, 1, 1, 1.25, 1.5, 1.75, 2, 2, 2.625, 3, 3.5, 4];

function randomSize() {
  const kind = roll(10);
  if (kind < 2) return { width: 1 + roll(40), height: 1 + roll(40) };
  if (kind < 4)
    return pick([
      { width: 415, height: 468 },
      { width: 360, height: 640 },
      { width: 820, height: 1180 },
      { width: 1180, height: 820 },
      { width: 1366, height: 768 },
      { width: 1024, height: 768 },
    ]);
  if (kind < 5) {
    return pick([
      { width: 1920, height: 1080 },
      { width: 2560, height: 1440 },
      { width: 3840, height: 2160 },
      { width: 4000, height: 300 },
      { width: 300, height: 4000 },
    ]);
  }
  return { width: 1 + roll(2000), height: 1 + roll(1500) };
}
// The canvas's store grows with the scale and the ratio: keep it within about 16 million pixels.
function affordable({ width, height, ratio }) {
  return Math.min(width / 415, height / 468) * ratio <= 13;
}

// Watches, from before the page's own listeners, every press of the two buttons by the user (not
// by a script), and notes what the boxes held at that moment, which is what the quiz judges; and
// whether anything was typed into a box after the press.
function recorder() {
  const presses = [];
  // The second click or tap of a double one, in the window with nothing typed since the click
  // before it, is not a press.
  let clickedLast = false;
  const inWindow = (event) => !!document.getElementById('Form1')?.contains(event.target);
  const note = (event) => {
    const id = event.target?.id;
    if (!event.isTrusted) return;
    const second = event.type === 'click' && clickedLast && event.detail >= 2;
    if (inWindow(event)) clickedLast = event.type === 'click';
    if (id !== 'Command1' && id !== 'Command2') return;
    if (second) return;
    if (event.type === 'keydown' && (event.key !== 'Enter' || event.repeat)) return;
    const box = (name) => document.getElementById(name)?.value;
    presses.push({ button: id, text1: box('Text1'), text2: box('Text2'), touched: false });
  };
  addEventListener('click', note, true);
  addEventListener('keydown', note, true);
  addEventListener(
    'input',
    (event) => {
      if (inWindow(event)) clickedLast = false;
      if (presses.length) presses[presses.length - 1].touched = true;
    },
    true
  );
  window.soakPresses = () => presses.splice(0);
}

// What the page shows, read at once.
function screen(controls) {
  const $ = (id) => document.getElementById(id);
  const form = $('Form1');
  const dialog = $('MsgBox');
  const canvas = $('Picture1');
  const value = (id) => {
    const v = $(id)?.value;
    return v === undefined || v.length <= 1000 ? v : `(${v.length} characters)`;
  };
  const shown = {};
  for (const id of controls) shown[id] = !!$(id)?.checkVisibility();
  const box = form?.getBoundingClientRect();
  return {
    present: !!form,
    shown,
    label2: $('Label2')?.textContent,
    label5: $('Label5')?.textContent,
    label8: $('Label8')?.textContent,
    label9: $('Label9')?.textContent,
    text1: value('Text1'),
    text2: value('Text2'),
    focus: document.activeElement?.id ?? '',
    dialog: dialog && {
      open: dialog.open,
      text: $('MsgBox-text')?.textContent,
      buttons: [...dialog.querySelectorAll('button')].map((b) => b.textContent),
      focusIn: dialog.contains(document.activeElement),
      okFocused: document.activeElement === dialog.querySelector('button'),
    },
    views: [
      [innerWidth, innerHeight],
      [visualViewport.width, visualViewport.height],
    ],
    ratio: devicePixelRatio,
    box: box && [box.left, box.top, box.width, box.height],
    store: canvas && [canvas.width, canvas.height],
    alert: [...document.querySelectorAll('[role=alert]')]
      .filter((e) => e.checkVisibility())
      .map((e) => e.textContent.trim())
      .join(''),
    presses: window.soakPresses(),
  };
}

// The window box scaled as a whole to fit the viewport, centred on device pixels, and the
// canvas's store as many pixels as the screen gives it; for the layout viewport or the visual
// one, which agree here.
function brokenLayout(s) {
  const faults = s.views.map(([width, height], view) => {
    // Fitted to the page, the window is never scaled below its smallest caption's 10 CSS pixels,
    // and the page then scrolls; fitted to what a keyboard leaves, it is.
    const fit = Math.min(width / 415, height / 468);
    const scale = view === 0 ? Math.max(fit, 10 / 13) : fit;
    const [left, top, w, h] = s.box;
    const slack = 0.5 / s.ratio + 0.05;
    if (Math.abs(w - 415 * scale) > 0.05 || Math.abs(h - 468 * scale) > 0.05) {
      return `the window box is ${w} x ${h}, not 415 x 468 scaled by ${scale} to fit ${width} x ${height}`;
    }
    // Larger than the page, it scrolls; else it lies inside, centred.
    if (
      scale === fit &&
      (left < -0.05 || top < -0.05 || left + w > width + 0.05 || top + h > height + 0.05)
    ) {
      return `the window box at ${s.box} is not inside the viewport ${width} x ${height}`;
    }
    if (
      scale === fit &&
      (Math.abs(left - (width - w) / 2) > slack || Math.abs(top - (height - h) / 2) > slack)
    ) {
      return `the window box at ${left}, ${top} is not centred in ${width} x ${height}`;
    }
    const store = [Math.round(400 * (s.ratio * scale)), Math.round(233 * (s.ratio * scale))];
    if (s.store[0] !== store[0] || s.store[1] !== store[1]) {
      return `the canvas's store is ${s.store}, not ${store} at scale ${scale} and ratio ${s.ratio}`;
    }
    return '';
  });
  return faults.includes('') ? '' : faults[0];
}

// One run of the quiz as the rules say it must go, moved on by each press of a button.
class Run {
  constructor() {
    this.draws = newDraws();
    this.number = 0;
    this.question = null;
    this.tries = 0;
    this.clears = 0;
    this.mark = '？';
    this.hint = false;
    this.ended = false;
    this.boxesSet = false;
    this.events = 0;
  }

  get address() {
    return `#draws=${this.draws.join(',')}`;
  }

  nextQuestion() {
    ++this.number;
    this.question = questionOf(this.draws, this.number);
    this.tries = 1;
  }

  // What one press changes, and what the boxes and the focus must then be; or a broken rule.
  press(p) {
    if (this.ended) return { broken: `${p.button} pressed while the closing message is up` };
    if (p.button === 'Command1') {
      if (this.number !== 0) return { broken: 'the start button pressed after the start' };
      this.nextQuestion();
      return { boxes: givenBoxes(this.question), focus: pupilBox(this.question.mode) };
    }
    if (this.number === 0) return { broken: 'judged before the start' };
    const f = fraction(this.question.angle);
    if (readNumber(p.text1) === f.denominator && readNumber(p.text2) === f.numerator) {
      this.mark = '○';
      this.hint = false;
      if (this.tries === 1) ++this.clears;
      if (this.number === LAST_QUESTION) {
        this.ended = true;
        return { boxes: { text1: '', text2: '' }, right: true };
      }
      this.nextQuestion();
      return { boxes: givenBoxes(this.question), focus: pupilBox(this.question.mode), right: true };
    }
    if (p.text2 === '') {
      this.mark = '？';
    } else {
      this.mark = '×';
      this.hint = true;
    }
    ++this.tries;
    return { boxes: givenBoxes(this.question), focus: pupilBox(this.question.mode) };
  }

  // The first rule that what the page shows breaks, or ''.
  broken(s) {
    if (!s.present) return 'the drill is gone from the page';
    if (s.alert) return `the page shows its failure message: ${s.alert}`;
    const shown = (id) => s.shown[id];
    for (const id of HINT) if (shown(id) !== shown('Line1')) return `the hint group split at ${id}`;
    if (shown('Label4') !== shown('Label5')) return 'Label4 and Label5 apart';
    for (const id of ALWAYS) if (!shown(id)) return `${id} hidden`;
    if (this.number === 0) {
      if (!shown('Command1')) return 'the start button hidden before the start';
      for (const id of ANSWER) if (shown(id)) return `${id} shown before the start`;
      if (shown('Line1') || shown('Label5')) return 'the hint or the count shown before the start';
      if (s.label2 !== '第１問') return `Label2 reads ${s.label2} before the start`;
      return s.dialog ? 'a message before the start' : '';
    }
    if (shown('Command1')) return 'the start button shown after the start';
    for (const id of ANSWER) if (!shown(id)) return `${id} hidden after the start`;
    const number = Number(s.label2?.match(/^第(\d+)問$/)?.[1]);
    if (!(number >= 1 && number <= LAST_QUESTION)) return `Label2 reads ${s.label2}`;
    if (number < this.number) return `the question went back from ${this.number} to ${number}`;
    if (number > this.number)
      return `question ${number} after ${this.number} without a right answer`;
    if (!['○', '×', '？'].includes(s.label8)) return `the mark reads ${s.label8}`;
    if (s.label8 !== this.mark) return `the mark reads ${s.label8}, not ${this.mark}`;
    if (!ANGLES.slice(1).includes(Number(s.label9)) || !/^\d+$/.test(s.label9))
      return `the angle is ${s.label9}`;
    if (Number(s.label9) !== this.question.angle) {
      return `the angle is ${s.label9}, not the drawn ${this.question.angle}`;
    }
    if (shown('Line1') !== this.hint)
      return `the hint ${this.hint ? 'hidden after a wrong answer' : 'shown'}`;
    if (this.clears > number) return 'more first-try clears than questions';
    if (shown('Label5') !== this.clears > 0) {
      return `Label5 ${this.clears > 0 ? 'hidden' : 'shown'} with ${this.clears} first-try clears`;
    }
    if (this.clears > 0 && s.label5 !== `${this.clears}回`) {
      return `Label5 reads ${s.label5} for ${this.clears} first-try clears`;
    }
    if (this.ended) {
      if (!s.dialog?.open) return 'no closing message after the last question';
      if (!this.boxesSet && (s.text1 !== '' || s.text2 !== ''))
        return 'a box filled behind the closing message';
      if (s.dialog.text !== 'お疲れ様！' || s.dialog.buttons.join() !== 'OK') {
        return `the closing message reads ${s.dialog.text} with ${s.dialog.buttons}`;
      }
    } else if (s.dialog) {
      return `a message on question ${number}`;
    }
    return '';
  }
}

const env = useChromium({ server: TEST_SITE });

class Soak {
  constructor() {
    this.counts = {};
    this.last = [];
    this.done = [];
    this.event = 0;
  }

  fail(rule) {
    const runs = this.done.length ? `${this.done.length} completed, then` : 'this the first,';
    throw new Error(
      `soak seed ${SEED}, event ${this.event}: ${rule}\nlast events:\n  ${this.last.join('\n  ')}\n` +
        `runs of the quiz: ${runs} at question ${this.run.number}\n` +
        `repeat with: ${REPEAT} ctest --preset web -R browser_soak`
    );
  }

  // A new page in a window of a common size: a window a few pixels wide makes headless Chromium
  // draw about one frame a second from then on, even once emulated larger; the soak makes its
  // tiny sizes by emulation alone.
  async open() {
    const size = pick([
      { width: 415, height: 468 },
      { width: 1024, height: 768 },
      { width: 820, height: 1180 },
      { width: 360, height: 640 },
    ]);
    const ratio = pick([1, 1, 2, 1.5]);
    this.run = new Run();
    this.context = await env.browser.newContext({
      viewport: size,
      deviceScaleFactor: affordable({ ...size, ratio }) ? ratio : 1,
      locale: 'ja-JP',
      hasTouch: true,
    });
    await this.context.grantPermissions(['clipboard-read', 'clipboard-write'], {
      origin: env.server.url,
    });
    const page = await this.context.newPage();
    this.page = page;
    this.errors = [];
    page.on('pageerror', (error) => this.errors.push(`uncaught ${error.message}`));
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(`console error: ${message.text()}`);
    });
    page.on('crash', () => this.errors.push('the page crashed'));
    await page.addInitScript(recorder);
    await page.goto(env.server.url + this.run.address);
    await drillShown(page);
    // The start screen comes with the HTML: the events wait for the program to take it over (or
    // for the page to say it could not).
    await page.waitForFunction(() =>
      ['started', 'failed'].includes(document.documentElement.dataset.drill)
    );
    this.cdp = await this.context.newCDPSession(page);
    this.view = { ...size, ratio: await page.evaluate(() => devicePixelRatio) };
    this.note(`a new page, ${size.width} x ${size.height} at ${this.view.ratio}`);
    await this.check({});
  }

  note(what) {
    this.last.push(`${this.event}: ${what}`);
    if (this.last.length > 12) this.last.shift();
  }

  // Reads the page and holds it against the run; `step` says what the event may do.
  async check(step) {
    const s = await this.page.evaluate(screen, CONTROLS);
    this.screen = s;
    if (this.errors.length) this.fail(this.errors.join('; '));
    const wasEnded = this.run.ended;
    let after = null;
    for (const p of s.presses) {
      if (wasEnded) this.fail(`${p.button} pressed through the closing message`);
      after = this.run.press(p);
      if (after.broken) this.fail(after.broken);
      after.touched = p.touched;
    }
    if (this.run.ended && !s.dialog?.open) {
      if (!wasEnded) this.fail('the closing message was dismissed by the press that opened it');
      if (!step.dismiss) this.fail('the closing message went away without OK, Enter or Escape');
      await this.ended();
      return;
    }
    if (wasEnded && step.dismiss === 'must') {
      const closed = await this.page
        .waitForFunction(() => !document.getElementById('MsgBox')?.open, null, { timeout: 2000 })
        .then(
          () => true,
          () => false
        );
      if (!closed) this.fail('the closing message stayed up');
      await this.ended();
      return;
    }
    const broken = this.run.broken(s);
    if (broken) this.fail(broken);
    if (after && !after.touched) {
      if (s.text1 !== after.boxes.text1 || s.text2 !== after.boxes.text2) {
        this.fail(
          `the boxes hold ${JSON.stringify([s.text1, s.text2])} after the press, not ` +
            `${JSON.stringify([after.boxes.text1, after.boxes.text2])}`
        );
      }
      if (after.right && this.run.ended && !s.dialog.focusIn) {
        this.fail('the closing message came up without the focus');
      }
      if (step.focusCheck && after.focus && s.focus !== after.focus) {
        this.fail(`the focus is on ${s.focus || 'nothing'} after the press, not on ${after.focus}`);
      }
    }
    const layout = brokenLayout(s);
    if (layout) this.fail(layout);
  }

  // The closing message dismissed: the drill leaves the page, and a new page takes over.
  async ended() {
    try {
      await drillEnded(this.page);
    } catch {
      this.fail('the drill stayed on the page after the closing message was dismissed');
    }
    const left = await this.page.evaluate(
      () => document.querySelectorAll('input, button, canvas').length
    );
    if (left) this.fail(`${left} controls left on the ended page`);
    if (this.errors.length) this.fail(this.errors.join('; '));
    this.done.push(`${this.run.events}/${this.run.clears}`);
    await this.context.close();
    this.context = null;
  }

  count(kind) {
    this.counts[kind] = (this.counts[kind] ?? 0) + 1;
  }

  async frames() {
    await this.page.evaluate(
      () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))
    );
  }

  // A point inside a control (or anywhere in the window box, if the control is hidden).
  async pointIn(id) {
    const rect = await this.page.evaluate((id) => {
      const element = document.getElementById(id) ?? document.querySelector(id);
      const r = element?.getBoundingClientRect();
      const box = document.getElementById('Form1')?.getBoundingClientRect();
      const use = r && r.width > 0 && r.height > 0 ? r : box;
      return use && [use.left, use.top, use.width, use.height];
    }, id);
    if (!rect) return this.anywhere();
    const [x, y, w, h] = rect;
    return { x: x + w * (0.05 + 0.9 * random()), y: y + h * (0.05 + 0.9 * random()) };
  }

  anywhere() {
    return { x: random() * this.view.width, y: random() * this.view.height };
  }

  async pointer(touch, point, what) {
    this.note(`${touch ? 'tap' : 'click'} ${what} at ${point.x.toFixed(1)}, ${point.y.toFixed(1)}`);
    if (touch) await this.page.touchscreen.tap(point.x, point.y);
    else await this.page.mouse.click(point.x, point.y);
  }

  async key(key) {
    this.note(`key ${key}`);
    if (key.length === 1 && key > '\x7f') await this.page.keyboard.type(key);
    else await this.page.keyboard.press(key);
  }

  async held(key) {
    const repeats = 2 + roll(5);
    this.note(`held ${key}, ${repeats} repeats`);
    for (let i = 0; i <= repeats; ++i) await this.page.keyboard.down(key);
    await this.page.keyboard.up(key);
  }

  // A new viewport or pixel ratio, as when the window is resized or moved to another screen.
  // Chromium's emulation re-evaluates media queries only when the viewport's size changes, so a
  // change of the ratio alone comes with a one-pixel nudge that is undone before the next frame.
  async setMetrics(view, what) {
    if (!affordable(view)) view = { ...view, ratio: 1 };
    this.note(`${what} ${view.width} x ${view.height} at ${view.ratio}`);
    // The window resized with the viewport, as Playwright's own viewport does: a page that reads
    // its window's outer size, to tell the browser's zoom, sees one that goes with it.
    const { windowId } = await this.cdp.send('Browser.getWindowForTarget');
    const metrics = (width) =>
      Promise.all([
        this.cdp.send('Browser.setWindowBounds', {
          windowId,
          bounds: { width, height: view.height },
        }),
        this.cdp.send('Emulation.setDeviceMetricsOverride', {
          width,
          height: view.height,
          deviceScaleFactor: view.ratio,
          mobile: false,
        }),
      ]);
    const nudge =
      view.ratio !== this.view.ratio &&
      view.width === this.view.width &&
      view.height === this.view.height;
    this.view = view;
    await Promise.all(
      nudge ? [metrics(view.width + 1), metrics(view.width)] : [metrics(view.width)]
    );
    // Until the page has the new metrics, then the frame that tells it of them.
    await this.page
      .waitForFunction(
        ({ width, height, ratio }) =>
          innerWidth === width && innerHeight === height && devicePixelRatio === ratio,
        view,
        { timeout: 5000 }
      )
      .catch(() =>
        this.fail(`the viewport never became ${view.width} x ${view.height} at ${view.ratio}`)
      );
    await this.frames();
  }

  async paste() {
    const text = pastedText();
    if (chance(0.25)) {
      // Set as a script or an extension would, lone surrogates and all.
      const id = pick(['Text1', 'Text2']);
      this.note(`set ${id} to ${text.length} characters`);
      if (this.run.ended) this.run.boxesSet = true;
      await this.page.evaluate(
        ([id, text]) => {
          const box = document.getElementById(id);
          box.value = text;
          box.dispatchEvent(new Event('input', { bubbles: true }));
        },
        [id, text]
      );
      return;
    }
    const selectAll = chance(0.5);
    const copied = await this.page.evaluate(
      (text) =>
        navigator.clipboard.writeText(text).then(
          () => true,
          () => false
        ),
      text
    );
    if (!copied) {
      // The page has lost the focus (Tab past the last control): what it is given is dropped
      // into it instead, as from another window.
      this.note(`insert ${text.length} characters into the unfocused page`);
      await this.page.keyboard.insertText(text);
      return;
    }
    this.note(
      `paste ${text.length} characters into ${this.screen.focus || 'nothing'}${selectAll ? ' over all' : ''}`
    );
    if (selectAll) await this.page.keyboard.press('Control+A');
    await this.page.keyboard.press('Control+V');
  }

  // An input method's composition: committed, committed by a composing Enter, or cancelled.
  async compose() {
    const text = pick([
      '５',
      '１２',
      '３６０',
      'ご',
      'ごじゅう',
      '五',
      '1',
      '１a',
      '＆Ｈ１',
      '　５',
    ]);
    const cdp = this.cdp;
    const how = pick(['commit', 'enter229', 'enter13', 'cancel', 'open']);
    this.note(`compose ${text} (${how}) in ${this.screen.focus || 'nothing'}`);
    for (let i = 1; i <= text.length; ++i) {
      await cdp.send('Input.imeSetComposition', {
        text: text.slice(0, i),
        selectionStart: i,
        selectionEnd: i,
      });
    }
    if (how === 'enter229' || how === 'enter13') {
      const keyCode = how === 'enter229' ? 229 : 13;
      const enter = (type, windowsVirtualKeyCode) =>
        cdp.send('Input.dispatchKeyEvent', {
          type,
          key: 'Enter',
          code: 'Enter',
          windowsVirtualKeyCode,
        });
      await enter('keyDown', keyCode);
      await cdp.send('Input.insertText', { text });
      await enter('keyUp', 13);
    } else if (how === 'commit') {
      await cdp.send('Input.insertText', { text });
    } else if (how === 'cancel') {
      await cdp.send('Input.imeSetComposition', { text: '', selectionStart: 0, selectionEnd: 0 });
    }
  }

  // Presses a button as a pupil would: a click, a tap, Enter or the space bar on it.
  async pressButton(id) {
    const how = pick(['click', 'click', 'tap', 'enter', 'space']);
    if (how === 'click' || how === 'tap') {
      await this.pointer(how === 'tap', await this.pointIn(id), id);
    } else {
      this.note(`${how} on ${id}`);
      await this.page.focus(`#${id}`);
      await this.page.keyboard.press(how === 'enter' ? 'Enter' : 'Space');
    }
  }

  // The right answer, worked out from the angle on the screen (the hint's caption holds it even
  // while hidden), typed into the pupil's box and the given one mended if need be; then, mostly,
  // judged: with a click, a tap, Enter along the boxes or on the button, or the space bar.
  async answer() {
    const s = this.screen;
    if (this.run.number === 0) {
      await this.pressButton('Command1');
      return { focusCheck: true };
    }
    const f = fraction(Number(s.label9));
    const mode =
      s.text1 !== '' && s.text2 === '' ? 1 : s.text2 !== '' && s.text1 === '' ? 2 : 1 + roll(2);
    const boxes =
      mode === 1
        ? [
            ['Text1', f.denominator],
            ['Text2', f.numerator],
          ]
        : [
            ['Text2', f.numerator],
            ['Text1', f.denominator],
          ];
    const typed = [];
    for (const [id, value] of boxes) {
      const now = id === 'Text1' ? s.text1 : s.text2;
      if (id !== pupilBox(mode) && now === String(value)) continue;
      await this.page.evaluate((id) => {
        const box = document.getElementById(id);
        box.focus();
        box.select();
      }, id);
      const digits = String(value);
      const text = chance(0.2)
        ? digits.replace(/\d/g, (d) => String.fromCharCode(0xff10 + Number(d)))
        : digits;
      if (chance(0.5)) await this.page.keyboard.type(text);
      else await this.page.keyboard.insertText(text);
      typed.push(`${id}=${text}`);
    }
    const how = pick(['click', 'click', 'tap', 'enter', 'enter', 'space', 'held', 'none']);
    this.note(`answer ${typed.join(' ')} for ${s.label9}°, then ${how}`);
    if (how === 'click' || how === 'tap') {
      const point = await this.pointIn('Command2');
      if (how === 'tap') await this.page.touchscreen.tap(point.x, point.y);
      else await this.page.mouse.click(point.x, point.y);
    } else if (how === 'enter') {
      for (let i = 0; i < (mode === 1 ? 2 : 3); ++i) await this.page.keyboard.press('Enter');
    } else if (how === 'space' || how === 'held') {
      await this.page.focus('#Command2');
      if (how === 'space') await this.page.keyboard.press('Space');
      else await this.held('Enter');
    }
    return { focusCheck: how !== 'held' && how !== 'none' };
  }

  // One random event on the drill, weighted so that runs go far; returns what it may do.
  async randomEvent() {
    const kinds = [
      ['key', 18, async () => this.key(pick(KEYS))],
      [
        'fullwidth',
        4,
        async () => {
          const text = pick(FULLWIDTH);
          this.note(`type ${text}`);
          await this.page.keyboard.type(text);
        },
      ],
      [
        'typing',
        8,
        async () => {
          const text = randomText(1 + roll(4));
          this.note(`type ${JSON.stringify(text)}`);
          await this.page.keyboard.type(text);
        },
      ],
      ['held key', 4, async () => this.held(pick(['Enter', 'Enter', 'Space', '7', 'Backspace']))],
      ['input method', 5, async () => this.compose()],
      [
        'click',
        12,
        async () => this.pointer(false, await this.pointIn(pick(CONTROLS)), 'a control'),
      ],
      ['click anywhere', 5, async () => this.pointer(false, this.anywhere(), 'anywhere')],
      [
        'tap',
        6,
        async () => {
          const point = chance(0.6) ? await this.pointIn(pick(CONTROLS)) : this.anywhere();
          await this.pointer(true, point, 'somewhere');
        },
      ],
      ['paste', 4, async () => this.paste()],
      ['resize', 2, async () => this.setMetrics({ ...this.view, ...randomSize() }, 'resize to')],
      [
        'pixel ratio',
        2,
        async () => this.setMetrics({ ...this.view, ratio: pick(RATIOS) }, 'pixel ratio to'),
      ],
      ['focus', 3, async () => this.focusMove()],
      ['judge', 4, async () => this.pressButton('Command2')],
      ['right answer', 16, async () => this.answer()],
    ];
    return this.weighted(kinds);
  }

  // While the closing message is up: clicks and taps inside and outside it, keys, Escape, OK,
  // and the window's own events. Only OK, Escape, and Enter or Space on OK, may dismiss it, and
  // those must.
  async dialogEvent() {
    const okFocused = this.screen.dialog.okFocused;
    const pointer = async (where) => {
      const touch = chance(0.3);
      const { point, onOk } = await this.dialogPoint(where, touch);
      await this.pointer(touch, point, `${where} of the message`);
      return { dismiss: onOk };
    };
    const key = async (keys, dismiss) => {
      await this.key(pick(keys));
      return { dismiss };
    };
    const kinds = [
      ['message: OK', 2, async () => pointer('OK')],
      ['message: click inside', 3, async () => pointer('inside')],
      ['message: click outside', 4, async () => pointer('outside')],
      [
        'message: key',
        5,
        async () => key(['7', 'a', 'Tab', 'Shift+Tab', 'Backspace', 'ArrowDown', 'Shift', '５']),
      ],
      [
        'message: Enter or Space',
        2,
        async () => key(['Enter', 'Space'], okFocused ? 'must' : undefined),
      ],
      [
        'message: held Enter',
        1,
        async () => {
          await this.held('Enter');
          return { dismiss: okFocused ? 'must' : undefined };
        },
      ],
      ['message: Escape', 1, async () => key(['Escape'], 'must')],
      ['resize', 1, async () => this.setMetrics({ ...this.view, ...randomSize() }, 'resize to')],
      [
        'pixel ratio',
        1,
        async () => this.setMetrics({ ...this.view, ratio: pick(RATIOS) }, 'pixel ratio to'),
      ],
      ['focus', 1, async () => this.focusMove()],
      ['input method', 1, async () => this.compose()],
      ['paste', 1, async () => this.paste()],
    ];
    return this.weighted(kinds);
  }

  // A point on OK, inside the message elsewhere, or outside it; and whether it is on OK: well
  // inside its box and OK itself there (in a tiny window the message clips its button), or too
  // near to tell, where Chromium moves a finger's tap onto the button nearby.
  async dialogPoint(where, touch) {
    const [dialog, ok] = await this.page.evaluate(() =>
      ['#MsgBox', '#MsgBox button'].map((selector) => {
        const r = document.querySelector(selector).getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
      })
    );
    const within = ([left, top, right, bottom], { x, y }, margin) =>
      x >= left + margin && x <= right - margin && y >= top + margin && y <= bottom - margin;
    const inBox = ([left, top, right, bottom]) => ({
      x: left + (right - left) * random(),
      y: top + (bottom - top) * random(),
    });
    let point = where === 'OK' ? inBox(ok) : where === 'inside' ? inBox(dialog) : this.anywhere();
    for (let i = 0; where === 'outside' && within(dialog, point, -1) && i < 10; ++i)
      point = this.anywhere();
    if (!within(ok, point, touch ? -16 : -1)) return { point };
    const hit = await this.page.evaluate(
      ({ x, y }) => document.elementFromPoint(x, y) === document.querySelector('#MsgBox button'),
      point
    );
    return { point, onOk: within(ok, point, 1) && hit ? 'must' : 'may' };
  }

  async weighted(kinds) {
    let r = roll(kinds.reduce((sum, [, weight]) => sum + weight, 0));
    for (const [kind, weight, act] of kinds) {
      if ((r -= weight) < 0) {
        this.count(kind);
        return (await act()) ?? {};
      }
    }
    throw new Error('unreachable');
  }

  async focusMove() {
    const target = pick([...CONTROLS, '#MsgBox button', null]);
    this.note(target ? `focus ${target}` : 'blur');
    await this.page.evaluate((target) => {
      if (!target) document.activeElement?.blur();
      else (document.getElementById(target) ?? document.querySelector(target))?.focus();
    }, target);
  }

  async soak() {
    await this.open();
    for (this.event = 1; this.event <= EVENTS; ++this.event) {
      if (!this.context) await this.open();
      ++this.run.events;
      const start = Date.now();
      const step = this.run.ended ? await this.dialogEvent() : await this.randomEvent();
      await this.check(step);
      const took = Date.now() - start;
      if (took > (this.slowest?.took ?? 0))
        this.slowest = { took, what: this.last[this.last.length - 1] };
    }
    const before = !this.context
      ? 'before its page opened'
      : this.run.ended
        ? 'at the closing message'
        : `at question ${this.run.number}`;
    await this.finish();
    const kinds = Object.entries(this.counts)
      .sort(([a], [b]) => a.localeCompare(b))
      .map(([k, n]) => `${k} ${n}`);
    console.log(`soak: seed ${SEED}, ${EVENTS} events: ${kinds.join(', ')}`);
    const last = this.done.pop();
    console.log(
      `soak: ${this.done.length + 1} runs of the quiz to question ${LAST_QUESTION} and its end ` +
        `(events/first-try clears): ${this.done.join(', ')}${this.done.length ? ', ' : ''}` +
        `${last} in the last, whose events ran out ${before}, ended by right answers`
    );
    if (this.slowest)
      console.log(`soak: the slowest event took ${this.slowest.took} ms: ${this.slowest.what}`);
  }

  // The remaining questions answered right, the closing message dismissed with OK and the page
  // ended.
  async finish() {
    this.event = 'finish';
    if (!this.context) await this.open();
    if (this.run.number === 0) {
      await this.page.click('#Command1');
      await this.check({});
    }
    await this.setMetrics({ width: 415, height: 468, ratio: 1 }, 'resize to');
    await this.check({});
    while (!this.run.ended) {
      const f = fraction(Number(this.screen.label9));
      this.note(`answer ${f.numerator}/${f.denominator} and click 判定`);
      await this.page.fill('#Text1', String(f.denominator));
      await this.page.fill('#Text2', String(f.numerator));
      await this.page.click('#Command2');
      await this.check({});
    }
    this.note('click OK');
    await this.page.click('#MsgBox button');
    await this.check({ dismiss: 'must' });
    if (this.context) this.fail('the drill is still on the page after OK');
  }
}

test("the page keeps the quiz's rules, its layout and a quiet console through random events", async () => {
  const started = Date.now();
  const soak = new Soak();
  try {
    await soak.soak();
  } finally {
    await soak.context?.close();
  }
  console.log(`soak: ${((Date.now() - started) / 1000).toFixed(1)} s`);
});
