// The game's frame clock, driven by requestAnimationFrame with an
// accumulator: real time between animation frames is banked, and a wait of
// the game for the clock to reach a moment ends at the first animation frame
// by which enough time is banked. The clock then stands exactly at that
// moment, so frame times average out to the chosen one with no drift, and
// the page never spins between frames.
const kMaxBankMs = 250;  // after a stall (a hidden tab), catch up at most this much
const kLongRunMs = 30;   // an untimed play gives the browser its turn this often

export class FrameClock {
  constructor() {
    this.now = 0;
    this.bank = 0;
    this.lastFrame = null;
    this.lastYield = performance.now();
    this.waited = false;
  }

  nextAnimationFrame() {
    return new Promise((resolve) => requestAnimationFrame(resolve));
  }

  async wait(ms) {
    const due = this.now + Math.max(0, ms);
    for (;;) {
      const frameTime = await this.nextAnimationFrame();
      if (this.lastFrame !== null) {
        this.bank = Math.min(this.bank + frameTime - this.lastFrame, kMaxBankMs);
      }
      this.lastFrame = frameTime;
      if (this.now + this.bank >= due) {
        this.bank -= due - this.now;
        this.now = due;
        break;
      }
    }
    this.waited = true;
    this.lastYield = performance.now();
  }

  // A core that has not waited for a while (the untimed speed) lets the page
  // draw and take keys; its clock then follows real time.
  async yieldIfLong() {
    const start = performance.now();
    if (start - this.lastYield < kLongRunMs) return;
    await new Promise((resolve) => setTimeout(resolve, 0));
    const end = performance.now();
    if (!this.waited) this.now += end - this.lastYield;
    this.waited = false;
    this.lastYield = end;
  }

  clock() {
    return Math.floor(this.now);
  }
}
