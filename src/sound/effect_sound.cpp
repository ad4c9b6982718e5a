/*
 * Turns a raw effect file into samples, loads them into a master buffer and plays them through it
 * or through duplicated voices. The base constructor fills Buffer first, and the derived one then
 * copies it into Voices, so both find Buffer null when there is nothing to sound. Callers set
 * EffectPan and EffectVolume in the shared SoundSystem before Play, which uses them up.
 * SoundUnavailable, in the same place, switches off playing and is raised here when a voice cannot
 * be made.
 */
#include "sound/effect_sound.h"

#include <algorithm>
#include <cstdio>

#include "ports/data_files.h"
#include "ports/file_io.h"
#include "ports/host.h"
#include "sound/sound_system.h"

namespace {

constexpr int kDuplicateAttempts = 100;

std::string WithResultCode(const char* format, int32_t result) {
  char text[96];
  std::snprintf(text, sizeof text, format, static_cast<unsigned>(result));
  return text;
}

// Lets the window repaint while an effect is being built: one pump handles
// whatever is pending, where spinning a fixed count only burns time.
void PumpMessages(Host* host) {
  if (host != nullptr) host->ProcessMessages();
}

}  // namespace

bool ReadEffectFile(const std::string& fileName, std::vector<uint8_t>& samples) {
  std::vector<uint8_t> bytes(kEffectMaxFileBytes);
  const long read = ReadFileInto(fileName, bytes.data(), bytes.size());
  if (read < 0) return false;
  const size_t n = static_cast<size_t>(read);
  // The size test keeps the unsigned subtraction from wrapping on a very short file. For a file of
  // 105 bytes the fill covers bytes 95 to 104, so all five samples left after the header are 129.
  if (n >= kEffectTailBytes)
    std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(n - kEffectTailBytes),
              bytes.begin() + static_cast<std::ptrdiff_t>(n), kEffectTailSample);
  samples.clear();
  if (n > kEffectHeaderBytes)
    samples.assign(bytes.begin() + kEffectHeaderBytes,
                   bytes.begin() + static_cast<std::ptrdiff_t>(n));
  return true;
}

TDSSound::TDSSound(SoundSystem& sound, DataFiles& files, Host* host, const std::string& fileName)
    : sound_(sound) {
  if (sound_.SoundUnavailable == 1) return;
  std::vector<uint8_t> samples;
  // The effects are part of the game: it cannot go on without one.
  if (!ReadEffectFile(files.DataFile(fileName), samples))
    files.EndGameWithMessage("FILE NOT FOUND " + fileName);
  // A header-only file is an effect of no length: it stays silent.
  if (samples.empty()) return;
  int32_t result = 0;
  Buffer = sound_.device->CreateBuffer(fileName, samples, result);
  PumpMessages(host);
  if (!Buffer)
    throw SoundError(WithResultCode("IDirectSound.CreateSoundBuffer failed: %x", result));
  PumpMessages(host);
}

TDSSound::~TDSSound() {
  if (Buffer) TDSSound::Stop();
}

void TDSSound::Play() {
  if (sound_.SoundUnavailable == 1 || !Buffer) return;
  Buffer->PlayOnce();
}

void TDSSound::Stop() {
  if (Buffer) Buffer->Stop();
}

TDSPolySound::TDSPolySound(SoundSystem& sound) : TDSSound(sound) {}

TDSPolySound::TDSPolySound(SoundSystem& sound, DataFiles& files, Host* host,
                           const std::string& fileName)
    : TDSSound(sound, files, host, fileName) {
  // A header-only file leaves Buffer null while sound is still available, so the voices stay null
  // and Play passes over them.
  if (sound_.SoundUnavailable == 1 || !Buffer) return;
  DuplicateVoices();
  NextVoice = 1;
}

void TDSPolySound::DuplicateVoices() {
  int32_t result = 0;
  for (int voice = 1; voice <= kVoicesPerEffect; ++voice) {
    // A refused duplicate is tried again, up to 100 times for each voice, before sound is switched
    // off.
    for (int attempt = 0; attempt < kDuplicateAttempts && !Voices[voice]; ++attempt)
      Voices[voice] = sound_.device->DuplicateBuffer(*Buffer, result);
    if (!Voices[voice]) sound_.SoundUnavailable = 1;
  }
  if (!Voices[kVoicesPerEffect])
    throw SoundError(WithResultCode("IDirectSound.DuplicateSoundBuffer failed: %x", result));
}

TDSPolySound::~TDSPolySound() {
  if (sound_.SoundUnavailable == 0) TDSPolySound::Stop();
}

void TDSPolySound::Play() {
  if (sound_.SoundUnavailable == 1) return;
  sound_.EffectPan = std::clamp(sound_.EffectPan, -10000, 10000);
  // NextVoice is public, so it is brought back into 1..10 before it is used as an index.
  NextVoice = std::clamp(NextVoice, 1, kVoicesPerEffect);
  SoundBuffer* voice = Voices[NextVoice].get();
  // A voice that is still sounding is not restarted: this effect is dropped, yet the turn moves on
  // below.
  if (voice != nullptr && !voice->IsPlaying()) {
    voice->SetPan(sound_.EffectPan);
    voice->SetVolume(sound_.EffectVolume);
    voice->PlayOnce();
  }
  // Voice 3 is followed by 4, and voice 10 by 10 % 10 + 1 = 1, so entry 0 is never chosen.
  NextVoice = NextVoice % kVoicesPerEffect + 1;
  // Cleared even when the voice was busy, so a dropped effect cannot pass its pan or volume to the
  // next one.
  sound_.EffectPan = 0;
  sound_.EffectVolume = 0;
}

void TDSPolySound::Stop() {
  if (sound_.SoundUnavailable == 1) return;
  for (int voice = 1; voice <= kVoicesPerEffect; ++voice) {
    if (!Voices[voice]) continue;
    Voices[voice]->Stop();
    Voices[voice]->SetPosition(0);
  }
}
