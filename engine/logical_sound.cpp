/*
 * Keeps a list of voices, one per accepted play call, and step_frame counts them down until they
 * end. Pause, resume and stop act on every voice of a sound id, so overlapping plays of one sound
 * move together. Starts, stops and real changes of the paused flag each call a hook that a derived
 * class can override.
 */
#include "engine/logical_sound.h"

#include <algorithm>

namespace eng {

void LogicalSound::play(SoundId id, int priority, bool loop) {
  if (id < 0 || id >= assets_.sound_count()) return;
  Voice v;
  v.handle = next_handle_++;
  v.sound = id;
  v.priority = priority;
  v.loop = loop;
  // At least one frame: a length of 3 ends in the third step_frame, a length of 0 in the first.
  v.frames_left = std::max(1, assets_.sound_info(id).length_frames);
  voices_.push_back(v);
  started_.push_back(id);
  on_start(voices_.back());
}

void LogicalSound::stop(SoundId id) {
  auto it = std::remove_if(voices_.begin(), voices_.end(), [&](const Voice& v) {
    if (v.sound != id) return false;
    on_stop(v);
    return true;
  });
  voices_.erase(it, voices_.end());
}

void LogicalSound::stop_all() {
  for (const Voice& v : voices_) on_stop(v);
  voices_.clear();
}

void LogicalSound::pause(SoundId id) {
  for (Voice& v : voices_)
    if (v.sound == id && !v.paused) {
      v.paused = true;
      on_pause(v);
    }
}

void LogicalSound::resume(SoundId id) {
  for (Voice& v : voices_)
    if (v.sound == id && v.paused) {
      v.paused = false;
      on_resume(v);
    }
}

// A paused voice still counts as playing, since it stays in the list.
bool LogicalSound::is_playing(SoundId id) const {
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.sound == id; });
}

bool LogicalSound::is_paused(SoundId id) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.sound == id && v.paused; });
}

void LogicalSound::step_frame() {
  auto it = std::remove_if(voices_.begin(), voices_.end(), [&](Voice& v) {
    if (v.paused || v.loop) return false;
    if (--v.frames_left > 0) return false;
    on_stop(v);
    return true;
  });
  voices_.erase(it, voices_.end());
}

std::vector<SoundId> LogicalSound::take_started() {
  std::vector<SoundId> out;
  out.swap(started_);
  return out;
}

}  // namespace eng
