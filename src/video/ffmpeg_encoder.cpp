#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ports/file_io.h"
#include "video/encoder_thread.h"
#include "video/huge_pages_off.h"
#include "video/video_picture.h"
#include "video/video_plugin.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/cpu.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kIoBufferBytes = 64 * 1024;

// The muxer writes through the game's safe writer instead of opening the file itself.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
int WritePacket(void* file, const uint8_t* bytes, int size) {
#else
int WritePacket(void* file, uint8_t* bytes, int size) {
#endif
  return static_cast<OutputFile*>(file)->Write(bytes, static_cast<size_t>(size)) ? size
                                                                                 : AVERROR(EIO);
}

int64_t SeekPacket(void* file, int64_t offset, int whence) {
  if (whence == AVSEEK_SIZE) return -1;  // the muxers here do not need the size
  return static_cast<OutputFile*>(file)->Seek(offset, whence & ~AVSEEK_FORCE);
}

// In the order of kVideoExtensions.
struct Container {
  const char* format;
  const char* videoCodec;
  const char* soundCodec;
  AVPixelFormat pixels;
  // The most threads the video codec gets; 0: as many as it takes. Each x264
  // frame thread and each libvpx thread holds buffers of its own (x264: about
  // 11 MB a thread at scale 2). At four an x264 export already keeps pace
  // with the ffmpeg command and holds 123 MB; past eight, libvpx codes no
  // faster.
  int threads;
  bool withoutHugePages;  // see HugePagesOff
};

constexpr Container kContainers[] = {
    {"mp4", "libx264", "aac", AV_PIX_FMT_YUV420P, 4, true},
    {"webm", "libvpx-vp9", "libopus", AV_PIX_FMT_YUV420P, 8, false},
    {"matroska", "ffv1", "flac", AV_PIX_FMT_BGR0, 0, false},
};

// The codecs' own choice is a thread and a half a core (x264's rule), up to the container's most.
int VideoThreads(const Container& container) {
  if (container.threads == 0) return 0;
  return std::min(container.threads, std::max(1, av_cpu_count() * 3 / 2));
}
static_assert(std::size(kContainers) == std::size(kVideoExtensions));

const Container* ContainerOf(const std::string& outFile) {
  const int index = VideoContainerIndex(outFile);
  return index < 0 ? nullptr : &kContainers[index];
}

std::string AvError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

void SetVideoOptions(AVCodecContext* c, const Container& container) {
  const std::string name = container.videoCodec;
  if (name == "libx264") {
    av_opt_set(c->priv_data, "preset", "veryfast", 0);
    av_opt_set(c->priv_data, "crf", "18", 0);
    // No B-frames and no look-ahead: each frame waits for no later one, so
    // x264 holds a frame a thread instead of a dozen more (123 MB in all
    // instead of 248 at scale 2), and its one look-ahead thread no longer
    // paces the others. At the same quality setting the picture comes out a
    // little closer to the game's (PSNR 50.5 dB against 49.6) and the file
    // about a fifth larger.
    av_opt_set(c->priv_data, "x264-params", "bframes=0:rc-lookahead=0:sync-lookahead=0", 0);
  } else if (name == "libvpx-vp9") {
    c->bit_rate = 0;
    av_opt_set(c->priv_data, "crf", "30", 0);
    av_opt_set(c->priv_data, "deadline", "realtime", 0);
    av_opt_set(c->priv_data, "cpu-used", "8", 0);
    av_opt_set(c->priv_data, "row-mt", "1", 0);
    // Realtime coding looks at no later frame, so the 25 frames libvpx buffers
    // for that by default would only hold memory: the stream is the same without.
    av_opt_set_int(c->priv_data, "lag-in-frames", 0, 0);
  } else if (name == "ffv1") {
    // Version 3 codes slices in parallel; without it the lossless picture is the slow part.
    // The slice count is the codec context's own field: FFV1 has no private option of that name.
    c->level = 3;
    c->slices = 12;
  }
}

struct Impl {
  VideoSettings settings;
  const Container* container = nullptr;
  std::optional<HugePagesOff> hugePagesOff;
  OutputFile file;  // gives up the file unless Finish completes it
  AVIOContext* io = nullptr;
  bool outputFailed = false;
  AVFormatContext* format = nullptr;
  AVCodecContext* video = nullptr;
  AVCodecContext* sound = nullptr;
  AVStream* videoStream = nullptr;
  AVStream* soundStream = nullptr;
  AVFrame* picture = nullptr;
  std::optional<PictureFiller> filler;
  AVFrame* samples = nullptr;
  // The resampler's output, kept between calls and grown as needed.
  uint8_t** resampled = nullptr;
  int resampledRoom = 0;
  // The picture and the sound are coded on threads of their own, each with its
  // packet; the muxer takes one packet at a time.
  AVPacket* videoPacket = nullptr;
  AVPacket* soundPacket = nullptr;
  std::mutex muxing;
  SwrContext* resampler = nullptr;
  AVAudioFifo* fifo = nullptr;
  int64_t videoPts = 0;
  int64_t soundPts = 0;

  ~Impl() {
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    av_audio_fifo_free(fifo);
    FreeResampled();
    swr_free(&resampler);
    av_packet_free(&soundPacket);
    av_packet_free(&videoPacket);
    av_frame_free(&samples);
    av_frame_free(&picture);
    avcodec_free_context(&sound);
    avcodec_free_context(&video);
    avformat_free_context(format);
  }

  bool OpenCodec(const char* name, AVCodecContext*& context, AVStream*& stream,
                 std::string& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) {
      error = std::string("the installed FFmpeg libraries have no ") + name + " encoder";
      return false;
    }
    context = avcodec_alloc_context3(codec);
    stream = avformat_new_stream(format, nullptr);
    if (!context || !stream) {
      error = "out of memory";
      return false;
    }
    return true;
  }

  bool Start(AVCodecContext* c, AVStream* stream, AVDictionary** options, std::string& error) {
    if (format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    const int result = avcodec_open2(c, c->codec, options);
    if (result < 0) {
      error = std::string("cannot start the ") + c->codec->name + " encoder: " + AvError(result);
      return false;
    }
    avcodec_parameters_from_context(stream->codecpar, c);
    stream->time_base = c->time_base;
    return true;
  }

  bool OpenVideo(std::string& error) {
    if (!OpenCodec(container->videoCodec, video, videoStream, error)) return false;
    video->width = kWidth * settings.scale;
    video->height = kHeight * settings.scale;
    video->pix_fmt = container->pixels;
    video->time_base = {settings.frameTimeMs, 1000};
    video->framerate = {1000, settings.frameTimeMs};
    video->gop_size = 1000 / settings.frameTimeMs * 2;
    // Frame threads where the codec has them (x264), else slices or rows and tiles.
    video->thread_count = VideoThreads(*container);
    video->colorspace = AVCOL_SPC_BT470BG;
    video->color_range = AVCOL_RANGE_MPEG;
    SetVideoOptions(video, *container);
    if (container->withoutHugePages) hugePagesOff.emplace();
    if (!Start(video, videoStream, nullptr, error)) return false;
    videoStream->avg_frame_rate = video->framerate;
    picture = av_frame_alloc();
    if (!picture) return false;
    picture->format = video->pix_fmt;
    picture->width = video->width;
    picture->height = video->height;
    filler.emplace(container->pixels == AV_PIX_FMT_BGR0 ? PictureFiller::Layout::Bgr0
                                                        : PictureFiller::Layout::Yuv420,
                   settings.scale);
    return av_frame_get_buffer(picture, 0) >= 0;
  }

  int SoundRateFor(const AVCodec* codec) const {
    const int* rates = codec->supported_samplerates;
    if (!rates) return settings.soundRate;
    for (const int* r = rates; *r; ++r) {
      if (*r == settings.soundRate) return *r;
    }
    return 48000;
  }

  bool OpenSound(std::string& error) {
    if (!OpenCodec(container->soundCodec, sound, soundStream, error)) return false;
    sound->sample_fmt =
        sound->codec->sample_fmts ? sound->codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    sound->sample_rate = SoundRateFor(sound->codec);
    sound->ch_layout = AV_CHANNEL_LAYOUT_STEREO;
    sound->bit_rate = 160000;
    sound->time_base = {1, sound->sample_rate};
    if (!Start(sound, soundStream, nullptr, error)) return false;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&resampler, &sound->ch_layout, sound->sample_fmt, sound->sample_rate,
                            &stereo, AV_SAMPLE_FMT_S16, settings.soundRate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
      error = "cannot set up the sound resampler";
      return false;
    }
    fifo = av_audio_fifo_alloc(sound->sample_fmt, 2, 4096);
    samples = av_frame_alloc();
    if (!fifo || !samples) return false;
    // One encoder frame's buffer for the whole video: the encoders copy what they are given.
    samples->nb_samples = sound->frame_size > 0 ? sound->frame_size : 1024;
    samples->format = sound->sample_fmt;
    samples->sample_rate = sound->sample_rate;
    av_channel_layout_copy(&samples->ch_layout, &sound->ch_layout);
    return av_frame_get_buffer(samples, 0) >= 0;
  }

  bool Send(AVCodecContext* c, AVStream* stream, AVFrame* frame, std::string& error) {
    AVPacket* packet = c == video ? videoPacket : soundPacket;
    int result = avcodec_send_frame(c, frame);
    while (result >= 0) {
      result = avcodec_receive_packet(c, packet);
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
      if (result < 0) break;
      if (packet->duration == 0 && c == video) packet->duration = 1;
      av_packet_rescale_ts(packet, c->time_base, stream->time_base);
      packet->stream_index = stream->index;
      const std::lock_guard lock(muxing);
      result = av_interleaved_write_frame(format, packet);
    }
    error = "cannot write the video " + settings.outFile + ": " + AvError(result);
    return false;
  }

  // Whole encoder frames from the FIFO; at the end the rest, padded with silence
  // where the encoder takes only whole frames.
  bool DrainSound(bool last, std::string& error) {
    const int size = sound->frame_size > 0 ? sound->frame_size : 1024;
    while (av_audio_fifo_size(fifo) >= size || (last && av_audio_fifo_size(fifo) > 0)) {
      const int have = std::min(av_audio_fifo_size(fifo), size);
      const bool small = sound->codec->capabilities &
                         (AV_CODEC_CAP_SMALL_LAST_FRAME | AV_CODEC_CAP_VARIABLE_FRAME_SIZE);
      if (av_frame_make_writable(samples) < 0) return false;
      samples->nb_samples = small ? have : size;
      av_samples_set_silence(samples->data, 0, samples->nb_samples, 2, sound->sample_fmt);
      av_audio_fifo_read(fifo, reinterpret_cast<void**>(samples->data), have);
      samples->pts = soundPts;
      soundPts += samples->nb_samples;
      if (!Send(sound, soundStream, samples, error)) return false;
    }
    return true;
  }

  void FreeResampled() {
    if (resampled) av_freep(&resampled[0]);
    av_freep(&resampled);
    resampledRoom = 0;
  }

  bool Resample(const uint8_t** input, int frames, std::string& error) {
    const int room = swr_get_out_samples(resampler, frames);
    if (room <= 0) return true;
    if (room > resampledRoom) {
      FreeResampled();
      if (av_samples_alloc_array_and_samples(&resampled, nullptr, 2, room, sound->sample_fmt, 0) <
          0) {
        return false;
      }
      resampledRoom = room;
    }
    const int made = swr_convert(resampler, resampled, room, input, frames);
    const bool ok =
        made < 0 || av_audio_fifo_write(fifo, reinterpret_cast<void**>(resampled), made) >= 0;
    if (!ok || made < 0) error = "cannot convert the sound";
    return ok && made >= 0 && DrainSound(false, error);
  }
};

// Writes into a temporary file beside the output, which only Finish moves
// into place: a video that fails or is given up leaves nothing behind.
// AddFrame and AddSound may run at once on two threads: each codes its own
// stream, and they share only the muxer.
class FfmpegEncoder final : public VideoEncoderBackend {
 public:
  bool Open(const VideoSettings& settings, std::string& error) override;
  bool AddFrame(const uint8_t* pixels, const PaletteEntry* palette, std::string& error) override;
  bool AddSound(const int16_t* samples, size_t frames, std::string& error) override;
  bool Finish(std::string& error) override;
  bool OutputFailed() const override;

 private:
  Impl impl_;
};

bool FfmpegEncoder::Open(const VideoSettings& settings, std::string& error) {
  Impl& m = impl_;
  m.settings = settings;
  m.container = ContainerOf(settings.outFile);
  if (!m.container) {
    error = "unknown video type " + settings.outFile + " (use .mp4, .webm or .mkv)";
    return false;
  }
  av_log_set_level(AV_LOG_ERROR);
  if (avformat_alloc_output_context2(&m.format, nullptr, m.container->format,
                                     settings.outFile.c_str()) < 0) {
    error = "cannot set up the video container";
    return false;
  }
  m.videoPacket = av_packet_alloc();
  m.soundPacket = av_packet_alloc();
  if (!m.videoPacket || !m.soundPacket || !m.OpenVideo(error)) return false;
  if (settings.soundRate > 0 && !m.OpenSound(error)) return false;
  if (!m.file.Open(settings.outFile)) {
    m.outputFailed = true;
    error = "cannot write " + settings.outFile;
    return false;
  }
  auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferBytes));
  m.io = buffer ? avio_alloc_context(buffer, kIoBufferBytes, 1, &m.file, nullptr, WritePacket,
                                     SeekPacket)
                : nullptr;
  if (!m.io) {
    av_free(buffer);
    error = "cannot set up the video output";
    return false;
  }
  m.format->pb = m.io;
  m.format->flags |= AVFMT_FLAG_CUSTOM_IO;
  const int header = avformat_write_header(m.format, nullptr);
  if (header < 0) {
    error = "cannot write the video header: " + AvError(header);
    return false;
  }
  return true;
}

bool FfmpegEncoder::AddFrame(const uint8_t* pixels, const PaletteEntry* palette,
                             std::string& error) {
  Impl& m = impl_;
  if (av_frame_make_writable(m.picture) < 0) return false;
  const PictureFiller::Planes planes{
      {m.picture->data[0], m.picture->data[1], m.picture->data[2]},
      {m.picture->linesize[0], m.picture->linesize[1], m.picture->linesize[2]}};
  m.filler->Fill(pixels, palette, planes);
  m.picture->pts = m.videoPts++;
  return m.Send(m.video, m.videoStream, m.picture, error);
}

bool FfmpegEncoder::AddSound(const int16_t* samples, size_t frames, std::string& error) {
  Impl& m = impl_;
  if (!m.sound) return true;
  const auto* input = reinterpret_cast<const uint8_t*>(samples);
  return m.Resample(&input, static_cast<int>(frames), error);
}

bool FfmpegEncoder::Finish(std::string& error) {
  Impl& m = impl_;
  if (m.sound && !(m.Resample(nullptr, 0, error) && m.DrainSound(true, error) &&
                   m.Send(m.sound, m.soundStream, nullptr, error))) {
    return false;
  }
  if (!m.Send(m.video, m.videoStream, nullptr, error)) return false;
  const int trailer = av_write_trailer(m.format);
  if (trailer < 0) {
    error = "cannot finish the video: " + AvError(trailer);
    return false;
  }
  avio_flush(m.io);
  if (m.io->error < 0 || !m.file.Commit()) {
    m.outputFailed = true;
    error = "cannot write " + m.settings.outFile;
    return false;
  }
  return true;
}

bool FfmpegEncoder::OutputFailed() const {
  return impl_.outputFailed || (impl_.io && impl_.io->error < 0);
}

}  // namespace

extern "C" __attribute__((visibility("default"))) VideoEncoderBackend* TessaraNewVideoEncoder() {
  return new EncoderThread(std::make_unique<FfmpegEncoder>());
}
