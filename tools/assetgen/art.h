#pragma once

#include "indexed_image.h"

// The painters of the catalogue. Each fills a sprite of its rectangle's size; the variant picks
// the frame as the catalogue numbers it.

// The player's craft (sheets 1 and 2) and its effects.
void PaintFlyIn(IndexedImage& sprite, int row);
void PaintCraftTilt(IndexedImage& sprite, int row);
void PaintMuzzleFlash(IndexedImage& sprite, int age);
void PaintPlayerShot(IndexedImage& sprite, int phase);
void PaintBlast(IndexedImage& sprite, int frame);
void PaintCharge(IndexedImage& sprite, int index);

// Enemies drawn from polygon models (sheet 5).
void PaintDart(IndexedImage& sprite, int frame);
void PaintSwift(IndexedImage& sprite, int frame);
void PaintSpinner(IndexedImage& sprite, int frame);
void PaintEscort(IndexedImage& sprite, int kind);
void PaintEscort13(IndexedImage& sprite, int frame);

// Enemies drawn as shaded shapes (sheet 5).
void PaintBeetle(IndexedImage& sprite, int frame);
void PaintChain(IndexedImage& sprite, int part);
void PaintGunship(IndexedImage& sprite, int frame);
void PaintShellPod(IndexedImage& sprite, int part);
void PaintFlower(IndexedImage& sprite, int frame);
void PaintOpening(IndexedImage& sprite, int step);
void PaintRunner(IndexedImage& sprite, int pose);
void PaintHomer(IndexedImage& sprite, int variant);

// Enemy shots, beams and the beam's muzzle (sheet 5).
void PaintEnemyShot(IndexedImage& sprite, int variant);

// The font sheet (sheet 4).
void PaintDigit(IndexedImage& sprite, int digit);
void PaintGlyph(IndexedImage& sprite, int glyph);
void PaintCaption(IndexedImage& sprite, int which);

// Scenery by kind (sheet 3, the seaweed bed 32 on sheet 4); kind 0 is the sea-surface strip.
void PaintScenery(IndexedImage& sprite, int kind);

// The boss, its legs, beam and motes, and the section captions (sheet 6).
void PaintBoss(IndexedImage& sprite, int kind);
void PaintBossLeg(IndexedImage& sprite, int phase);
void PaintBossBeam(IndexedImage& sprite, int frame);
void PaintMote(IndexedImage& sprite, int size);
void PaintSectionCaption(IndexedImage& sprite, int section);

// The launcher's title (8), scene (9) and craft (10) pictures.
void PaintLauncher(IndexedImage& sprite, int picture);
