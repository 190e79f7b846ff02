/*
 * Reads voices and sounds from data files and turns them into samples in stages, each on demand.
 * Loading the library only records the sound elements; SoundLibrary::Find parses a sound's notes
 * into a Score when it is first asked for, and Samples synthesises that score at its first call.
 * An AudioClip is a pointer to the Data in the library's map, so copies share both results.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Score.h"
#include "engine/core/Strings.h"
#include "engine/io/DataElement.h"

namespace gw {

struct AudioClip::Data {
  std::string name;
  Score score;
  std::vector<int16_t> samples;
};

namespace {

// A shorter rise or fall would click.
constexpr float kShortestEdge = 0.003f;

// "A4" is 0; "F#5" and "Bb2" are sharp and flat.
float ParsePitch(std::string_view note) {
  // A letter's position is its number of semitones above C, and the blanks stand for the black
  // keys: C is 0, E is 4, F is 5, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t degree = note.size() < 2 ? kScale.npos : kScale.find(note[0]);
  if (degree == kScale.npos) throw std::invalid_argument(fmt::format("\"{}\" is no note", note));
  const int accidental = (note[1] == '#') - (note[1] == 'b');
  const int octave = ParseInt(note.substr(accidental == 0 ? 1 : 2));
  // Semitones from A4. C5 gives 0 - 9 + 12 = 3, and Bb2 gives 11 - 9 - 1 - 24 = -23. The casts
  // keep the subtraction signed.
  return static_cast<int>(degree) - static_cast<int>(kScale.find('A')) + accidental + 12 * (octave - 4);
}

// Returns how long the notes take.
float ReadNotes(std::string_view text, float beat, float transpose, std::vector<Score::Note>& notes) {
  float time = 0;
  // Bar lines are only for the reader. With a beat of 0.5, "C4+E4:2 -" is a chord of 1 s and a
  // rest of 0.5 s, and 1.5 is returned.
  for (const std::string& word : Words(ReplaceAll(text, "|", " "))) {
    const std::vector<std::string> parts = Split(word, ':');
    const float length = beat * (parts.size() > 1 ? ParseFloat(parts[1]) : 1);
    // RepeatUntil also relies on this: with a period of 0 it would never reach its end.
    if (!(length > 0)) throw std::invalid_argument(fmt::format("\"{}\" takes no time", word));
    for (const std::string& note : Split(parts[0], '+')) {
      if (note != "-") notes.push_back({time, length, ParsePitch(note) + transpose});
    }
    time += length;
  }
  return time;
}

void RepeatUntil(std::vector<Score::Note>& notes, float period, float end) {
  // The list grows while it is walked, so copies are copied in turn, and the index stays valid
  // where an iterator would not. Starts are in rising order, so the first that does not fit ends
  // the work. Notes at 0 and 0.5 with a period of 1 and an end of 2.5 gain 1, 1.5 and 2. The small
  // margin keeps rounding from adding a note right at the end.
  for (size_t i = 0; i < notes.size() && notes[i].start + period < end - kShortestEdge; ++i) {
    notes.push_back({notes[i].start + period, notes[i].length, notes[i].pitch});
  }
}

struct SoundLibrary {
  SoundLibrary() {
    const std::vector<DataElement> files = ReadDataFolder("sounds", &faults);
    for (const bool voicesFirst : {true, false}) {
      for (const DataElement& file : files) {
        for (const DataElement& element : file.children) {
          if ((element.tag == "Voice") != voicesFirst) continue;
          element.Try([&] { voicesFirst ? AddVoice(element) : AddSound(element); }, &faults);
        }
      }
    }
  }

  void AddVoice(const DataElement& element) {
    element.Expect("Voice", {"name", "overtones", "noise", "attack", "decay", "release", "vibrato", "slide"});
    // A later voice of the same name replaces the earlier one, whereas a repeated sound is a
    // fault.
    voices[element.Text("name")] = {.overtones = element.Numbers("overtones"),
                                    .noise = element.Flag("noise"),
                                    .attack = std::max(element.Number("attack", 0), kShortestEdge),
                                    .decay = element.Number("decay", 0),
                                    .release = std::max(element.Number("release", 0), kShortestEdge),
                                    .vibrato = element.Number("vibrato", 0),
                                    .slide = element.Number("slide", 0)};
  }

  void AddSound(const DataElement& element) {
    element.Expect("Sound", {"name", "like", "beat", "loop", "echo", "volume", "transpose"});
    const std::string& name = element.Text("name");
    if (sounds.contains(name)) throw std::invalid_argument(name + " is defined twice");
    // Only the element is kept here. Its notes are read in Find, after loading, so `like` and
    // `voice` may name things from any file.
    described[name] = element;
    sounds[name].name = name;
  }

  Score::Track ReadTrack(const DataElement& track, const DataElement& sound) const {
    track.Expect("Track", {"voice", "notes", "volume", "slide"});
    const auto voice = voices.find(track.Text("voice"));
    if (voice == voices.end()) throw std::invalid_argument("no voice " + track.Text("voice"));
    Score::Track result{voice->second, track.Number("volume", 1) * sound.Number("volume", 1)};
    // The voice was copied into the track, so this changes the slide for this track alone.
    result.voice.slide = track.Number("slide", result.voice.slide);
    return result;
  }

  Score ReadScore(DataElement sound) const {
    if (sound.Has("like")) {
      const auto base = described.find(sound.Text("like"));
      if (base == described.end()) throw std::invalid_argument("no sound " + sound.Text("like"));
      // This takes one step only: a `like` on the base itself is not followed.
      sound = sound.Over(base->second);
    }
    Score score{.seamless = sound.Flag("loop"), .echo = sound.Number("echo", 0)};
    std::vector<float> periods;
    for (const DataElement& element : sound.children) {
      Score::Track& track = score.tracks.emplace_back(ReadTrack(element, sound));
      periods.push_back(
          ReadNotes(element.Text("notes"), sound.Number("beat", 1), sound.Number("transpose", 0), track.notes));
      // Leaves room for the last note to fade and the echo to sound. A loop gets no such room,
      // since its length must be that of its longest track for the repeat to stay in time.
      const float tail = track.voice.release + (score.echo > 0 ? 2 * kEchoDelay : 0);
      score.duration = std::max(score.duration, periods.back() + (score.seamless ? 0 : tail));
    }
    // Needs the final duration, so it waits until all tracks are read. Shorter tracks are repeated
    // to fill the loop.
    for (size_t i = 0; score.seamless && i < periods.size(); ++i) {
      RepeatUntil(score.tracks[i].notes, periods[i], score.duration);
    }
    return score;
  }

  AudioClip::Data* Find(std::string_view name) {
    const auto found = sounds.find(name);
    if (found == sounds.end()) return nullptr;
    AudioClip::Data& sound = found->second;
    const DataElement& element = described.at(sound.name);
    // Having no tracks marks a score as not yet read. It is assigned only when ReadScore succeeds,
    // so a faulty sound stays unread and gives null.
    if (sound.score.tracks.empty() && !element.Try([&] { sound.score = ReadScore(element); }, &faults)) return nullptr;
    return &sound;
  }

  std::map<std::string, Voice> voices;
  std::map<std::string, DataElement> described;
  // AudioClips point at these entries. A map does not move its entries when others are added.
  std::map<std::string, AudioClip::Data, std::less<>> sounds;
  std::vector<std::string> faults;
};

SoundLibrary& Library() { return LibraryOf<SoundLibrary>(); }

}  // namespace

AudioClip AudioClip::Find(std::string_view name) { return AudioClip(Library().Find(name)); }

std::vector<AudioClip> AudioClip::All() {
  std::vector<AudioClip> clips;
  // Goes through Find so that each score gets read. A sound that fails appears as an empty clip.
  for (const auto& [name, sound] : Library().sounds) clips.push_back(Find(name));
  return clips;
}

std::vector<std::string> AudioClip::Faults() {
  // Called for its effect: faults in the notes come to light only when the sounds are read.
  All();
  return Library().faults;
}

std::string AudioClip::Name() const { return data ? data->name : ""; }

float AudioClip::Duration() const { return data ? data->score.duration : 0; }

std::span<const int16_t> AudioClip::Samples() const {
  if (!data) return {};
  if (data->samples.empty()) data->samples = Synthesise(data->score);
  return data->samples;
}

void ParseValue(std::string_view text, AudioClip& value) {
  value = AudioClip::Find(text);
  if (!value && !text.empty()) throw std::invalid_argument(fmt::format("there is no sound \"{}\"", text));
}

}  // namespace gw
