// The outline of a bank of cloud: round puffs in two sizes, from 0 to about 1. It repeats every 60 units.
float Puffs(float along) {
    vec2 phase = along * vec2(0.35, 0.8) + vec2(0.0, 0.37);
    vec2 across = fract(phase) * 2.0 - 1.0;
    vec2 heights = sqrt(1.0 - across * across * 0.9);
    float swell = abs(fract(along * 0.1) * 2.0 - 1.0);
    return max(heights.x, heights.y * 0.45 + 0.42) * 0.9 + swell * swell * (3.0 - 2.0 * swell) * 0.4 - 0.3;
}
