// The game's sound in Web Audio: the effects come mixed and limited from the
// core's own mixer through a script processor; the music is the four tracks
// rendered at build time, played by two players (the tracks and the boss
// track) that start, stop and seek where the game tells them. A track is
// fetched before the launcher shows but decoded only when the game first
// opens it (decoding all four takes longer than the whole start-up); a play
// asked for while it decodes starts once it is ready.
const kRate = 48000;

class TrackPlayer {
  constructor(audio) {
    this.audio = audio;
    this.buffer = null;
    this.track = null;
    this.wanted = false;
    this.offset = 0;
    this.source = null;
    this.startedAt = 0;
  }

  open(track) {
    this.stop();
    this.track = track;
    this.buffer = null;
    this.offset = 0;
    if (!track) return;
    track.decoded().then((buffer) => {
      if (this.track !== track) return;
      this.buffer = buffer;
      if (!buffer) this.wanted = false;
      else if (this.wanted) this.play();
    });
  }

  play() {
    this.wanted = this.buffer === null && this.track !== null;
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
    // The page's root names the last track started (tests wait for it).
    document.documentElement.dataset.music = this.track.name;
  }

  stop() {
    this.wanted = false;
    if (!this.source) return;
    const source = this.source;
    this.source = null;
    this.offset = Math.min(this.audio.context.currentTime - this.startedAt, this.buffer.duration);
    source.stop();
  }

  seekToStart() {
    const playing = this.playing();
    this.stop();
    this.offset = 0;
    if (playing) this.play();
  }

  playing() {
    return this.source !== null || this.wanted;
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

  // Fetches the tracks' encoded bytes; each is decoded once, when first opened.
  async loadTracks(names) {
    await Promise.all(names.map(async (name) => {
      try {
        const response = await fetch(`music/${name}.opus`);
        if (!response.ok) return;
        const bytes = await response.arrayBuffer();
        let decoding = null;
        const decoded = () => {
          decoding ??= this.context.decodeAudioData(bytes).catch((damaged) => {
            console.warn(`music ${name}: ${damaged}`);
            return null;
          });
          return decoding;
        };
        this.tracks.set(name, { name, decoded });
      } catch (unreachable) {
        console.warn(`music ${name}: ${unreachable}`);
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
        const track = this.tracks.get(name) || null;
        players[channel].open(track);
        return track ? 1 : 0;
      },
      play: (channel) => players[channel].play(),
      stop: (channel) => players[channel].stop(),
      seekToStart: (channel) => players[channel].seekToStart(),
      close: (channel) => players[channel].open(null),
      playing: (channel) => (players[channel].playing() ? 1 : 0),
      volume: (gain) => { this.musicGain.gain.value = gain; },
    };
  }
}
