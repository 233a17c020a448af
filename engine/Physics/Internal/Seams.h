#pragma once

class b2Contact;

namespace Engine {

/// Bodies rest a little inside one another's skin, so one that slides or rolls over a row of flush boxes meets the
/// corner of each. Called before the solver, this drops or straightens a contact that only such a seam has made.
void SmoothOverSeam(b2Contact& contact);

}  // namespace Engine
