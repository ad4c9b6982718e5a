// The game's sound in Web Audio: the effects come mixed and limited from the
// core's own mixer through a script processor; the music is the four tracks
// rendered at build time, played by two players (the tracks and the boss
// track) that start, stop and seek where the game tells them.
const kRate = 48000;

class TrackPlayer {
  constructor(audio) {
    this.audio = audio;
    this.buffer = null;
    this.offset = 0;
    this.source = null;
    this.startedAt = 0;
  }

  play() {
    if (!this.buffer || this.source) return;
    const context = this.audio.context;
    const source = context.createBufferSource();
    source.buffer = this.buffer;
    source.connect(this.audio.musicGain);
    source.onended = () => {
      if (this.source !== source) return;
      this.source = null;
      this.offset = this.buffer ? this.buffer.duration : 0;
    };
    this.startedAt = context.currentTime - this.offset;
    source.start(0, this.offset);
    this.source = source;
  }

  stop() {
    if (!this.source) return;
    const source = this.source;
    this.source = null;
    this.offset = Math.min(this.audio.context.currentTime - this.startedAt, this.buffer.duration);
    source.stop();
  }

  seekToStart() {
    const playing = this.source !== null;
    this.stop();
    this.offset = 0;
    if (playing) this.play();
  }

  playing() {
    return this.source !== null;
  }
}

export class GameAudio {
  constructor() {
    this.context = new AudioContext({ sampleRate: kRate });
    this.musicGain = this.context.createGain();
    this.musicGain.connect(this.context.destination);
    this.tracks = new Map();
    this.players = [new TrackPlayer(this), new TrackPlayer(this)];
  }

  // Browsers start sound only after the player's first gesture.
  resume() {
    if (this.context.state !== 'running') this.context.resume();
  }

  async loadTracks(names) {
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(`music/${name}.opus`);
        if (!response.ok) return;
        this.tracks.set(name, await this.context.decodeAudioData(await response.arrayBuffer()));
      } catch (damaged) {
        console.warn(`music ${name}: ${damaged}`);
      }
    }));
  }

  connectEffects(core) {
    const node = this.context.createScriptProcessor(1024, 0, 2);
    node.onaudioprocess = (event) => {
      const out = event.outputBuffer;
      const frames = out.length;
      const left = out.getChannelData(0);
      const right = out.getChannelData(1);
      if (!core.ready) {
        left.fill(0);
        right.fill(0);
        return;
      }
      const at = core._tessara_mix(frames) >> 2;
      const mixed = core.HEAPF32;
      for (let i = 0; i < frames; ++i) {
        left[i] = mixed[at + 2 * i];
        right[i] = mixed[at + 2 * i + 1];
      }
    };
    node.connect(this.context.destination);
  }

  // The core's music port: the track of a MIDI file is its rendered twin.
  musicPort() {
    const players = this.players;
    return {
      open: (channel, path) => {
        const name = path.replace(/^.*\//, '').replace(/\.mid$/i, '');
        players[channel].stop();
        players[channel].buffer = this.tracks.get(name) || null;
        players[channel].offset = 0;
        return players[channel].buffer ? 1 : 0;
      },
      play: (channel) => players[channel].play(),
      stop: (channel) => players[channel].stop(),
      seekToStart: (channel) => players[channel].seekToStart(),
      close: (channel) => {
        players[channel].stop();
        players[channel].buffer = null;
      },
      playing: (channel) => (players[channel].playing() ? 1 : 0),
      volume: (gain) => { this.musicGain.gain.value = gain; },
    };
  }
}
