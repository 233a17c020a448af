#pragma once

/// Marks a field that a scene editor shows but does not let change. It does nothing at run time.
struct ReadOnlyAttribute {};
