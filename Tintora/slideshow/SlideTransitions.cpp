/*
 * Prepares slides as pictures and plays the effect that leads from one to the next. A slide's
 * stored image is decoded and stretched into a port over the show's colour, and PlayTransition
 * then steps an effect between two such pixel views straight onto the screen port, copying each
 * frame to the window. Sounds come from a separate archive, and an effect runs silently without
 * it.
 */
#include "Tintora/slideshow/SlideTransitions.h"

#include "Gravix/Sources/OS/files/fileErrors.h"
#include "Gravix/audio/audioExport.h"
#include "Gravix/graphics/dcGraphics.h"
#include "Gravix/graphics/dcScopes.h"
#include "Tintora/Sources/Interface/dialogs/BackgroundColorTable.h"
#include "Tintora/Sources/Interface/widgets/KeyTemplate.h"
#include "Tintora/Sources/vDriver/effects/QTEffectRunner.h"
#include "Tintora/Sources/vDriver/effects/TransitionFiles.h"
#include "Tintora/Sources/vDriver/images/ImageBlocks.h"
#include "Tintora/Sources/vDriver/sound/RSound.h"
#include "Tintora/Sources/vDriver/sound/vdSound.h"
#include "Tintora/Sources/vDriver/vdDriver.h"
#include "Tintora/application/paths/Paths.h"
#include "Tintora/document/pages/RPage.h"
#include "Tintora/document/projects/RDocument.h"
#include "platform/events/EventLoop.h"

namespace Tintora {

OwnedArchive OpenTransitionSounds() {
    const tFilePath path = GetPaths().GetBundleItemPath(Paths::BundleItemID::kSoundTransitionsFile);
    return OwnedArchive(path.exists() == kNoError ? resOpenArchive(path, true) : nullptr);
}

Status ExportTransitionSound(int number, const std::filesystem::path& destination) {
    const OwnedArchive sounds = OpenTransitionSounds();
    if (!sounds) return kFileNotFound;
    // Transition sounds are numbered from 12000, so number 5 is resource 12005. The archive must
    // stay open until the export below is done with the resource.
    const resObject sound = resGetResource(kSoundResourceType, kFirstTransitionSound + number, sounds.get());
    if (!sound) return resGetLastError();
    return audioExportResource(sound, destination, "AIFF"_cc, "ulaw"_cc);
}

void PaintShowBackground(const RDocument* project, PixelView pixels) {
    const int index = project ? project->GetConfig().GetValue(ProjectConfigFile::Setting::kBackgroundColor) : 0;
    const Pixel color = GetBackgroundColor(index).color.pixel();
    pixels.Transform([color](Pixel) { return color; });
}

bool DrawSlideInto(const RDocument* project, RPage& page, const dcOwnedPort& port) {
    const PixelView pixels = dcGetPixels(port.id());
    // Painted before the picture is looked for, so a port without a slide holds the plain colour
    // and nothing of an earlier slide.
    PaintShowBackground(project, pixels);
    const platform::Image slide = GetSlidePicture(page);
    if (slide.View().IsEmpty()) return false;
    const dcPortScope scope(port);
    DrawPicture(slide.View(), Rect::OfSize({pixels.width, pixels.height}));
    return true;
}

platform::Image GetSlidePicture(RPage& page) {
    OwnedHandle image;
    if (page.GetData().GetCompositeImage(image, false) != kNoError || !image) return {};
    return DecodeImage(memBytes(image));
}

void PlayTransition(PixelView from, PixelView to, const Rect& area, int transition, int sound, resArchive sounds) {
    if (!gDriver || area.IsEmpty()) return;
    // A number outside the range leaves the description empty, which leads to the plain drawing
    // below.
    const Bytes description =
        transition >= 0 && transition < SlideEntry::kNoTransition ? LoadTransitionEffectFile(transition) : Bytes{};
    QTEffectRunner runner;
    // The order matters: Setup needs a description, and the sequence begins only on a runner that
    // was set up. If any of them fails, the new picture appears at once and without sound.
    if (description.empty() || runner.Setup(from, to, 0, kTransitionFrames, description) != kNoError ||
        runner.BeginSequence(gDriver->screenPort, area) != kNoError) {
        {
            const dcPortScope screen(gDriver->screenPort);
            DrawPicture(to, area);
        }
        vdBlitToWindow(area);
        return;
    }
    RSound music;
    // The sound is streamed, so the caller must keep the archive open until this returns. A
    // failure to open it does not stop the effect.
    if (sounds) (void)music.OpenResource(kFirstTransitionSound + sound, RSound::kStreamed, sounds);
    for (runner.Start(); !runner.IsFinished();) {
        // The deadline is set before the frame is drawn, so drawing time comes off the wait. With
        // a tick of about 16.7 ms, a frame that took 10 ms waits 6.7 ms more, and a slower one
        // does not wait at all.
        const platform::Duration nextFrame = platform::Now() + platform::FromTicks(1);
        if (sounds) (void)music.Play(true);
        runner.Step();
        gDriver->flushRequested = true;
        vdBlitToWindow(area);
        platform::Delay(std::max(nextFrame - platform::Now(), platform::Duration::zero()));
    }
    runner.Stop();
}

}  // namespace Tintora
