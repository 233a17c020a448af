/*
 * Plays sounds on a fixed set of sources built at load from the templates and their copies. PlayAx
 * takes a source, starts it and hands it back at once, still sounding; the update on each frame
 * puts it away when it has finished. Free and used sources are tracked in the pool lists, while
 * the copies are also kept apart so that they alone are destroyed.
 */
#include "framework/Visuals/Pools/AudioPool.h"

#include "engine/Scene/Scene.h"
#include "framework/Common/Toolkit/Hierarchy.h"
#include "framework/Visuals/Pools/PoolTemplate.h"

namespace Corvand::Visuals {

using namespace Common;
using Engine::AudioSource;

void AudioPool::Describe(Engine::Fields<AudioPool>& fields) {
    fields.Inherit<LoadableComponent>();
    fields.Add("SourceAx", &AudioPool::SourceAx);
    fields.Add("MoreSourceAxs", &AudioPool::MoreSourceAxs);
    fields.Add("Number", &AudioPool::Number);
}

void AudioPool::PlayAx(Engine::Transform* parentT) {
    AudioSource* source = NewAx(parentT);
    if (!source) return;
    source->Play();
    DeleteAx(source, false, false);
}

void AudioPool::DeleteAx(AudioSource* source, bool isStopping, bool isKeepingInParentTillPlaying) {
    if (!source) return;
    // Comes first because it throws for a source that is not handed out, which is then neither
    // stopped nor moved.
    mLists.HandBack(*source);
    if (isStopping) source->Stop();
    if (!isKeepingInParentTillPlaying) Toolkit::SetParent(source, this, true);
}

void AudioPool::DestroyPooling() {
    // The lists are emptied first so that they do not keep sources destroyed below.
    mLists.ForgetFreeAndUsed();
    for (; !mCopies.empty(); mCopies.pop_back()) Toolkit::Destroy(mCopies.back());
}

void AudioPool::OnComponentIsLoading() {
    LoadableComponent::OnComponentIsLoading();
    LoadPooling();
}

void AudioPool::OnComponentIsDestroying() {
    DestroyPooling();
    LoadableComponent::OnComponentIsDestroying();
}

AudioSource* AudioPool::NewAx(Engine::Transform* parentT) {
    AudioSource* source = mLists.Take(GetObject().Name());
    if (!source) return nullptr;
    // Undoes the deactivation in PutAway. Without a parent the source stays where it is.
    source->GetObject().SetActive(true);
    if (parentT) Toolkit::SetParent(source, parentT, true);
    return source;
}

void AudioPool::LoadPooling() {
    std::vector<AudioSource*> templates{SourceAx};
    templates.insert(templates.end(), MoreSourceAxs.begin(), MoreSourceAxs.end());
    std::erase(templates, nullptr);
    const int count = static_cast<int>(templates.size());
    if (count == 0) return;
    // PutAway makes each template a child of the pool, which cannot work if the pool lies inside
    // that template.
    for (const AudioSource* source : templates) RequirePoolOutsideTemplate(*this, *source);

    const int wholeRounds = LimitedPoolSize(*this, "Number", Number) / count;
    // Always one round more than fits: with 2 templates, 5 gives 2 * (2 + 1) = 6, and 4 gives 6
    // too.
    Number = count * (wholeRounds + 1);
    for (int i = 0; i < Number; ++i) {
        AudioSource* source = templates[i % count];
        // The first round uses the templates themselves. Later ones copy them in turn, so with 2
        // templates sources 2 and 4 are copies of the first.
        if (i >= count) source = mCopies.emplace_back(Toolkit::Instantiate(source));
        mLists.AddFree(*source);
        PutAway(*source);
    }
}

void AudioPool::UpdatePooling() {
    mLists.Reclaim([](const AudioSource& source) { return source.IsPlaying(); },
                   [this](AudioSource& source) { PutAway(source); });
}

void AudioPool::PutAway(AudioSource& source) {
    source.Stop();
    Toolkit::SetParent(source, this, true);
    source.GetObject().SetActive(false);
}

}  // namespace Corvand::Visuals
