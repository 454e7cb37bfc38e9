	.file	"Orbit.cpp"
	.text
	.p2align 4
	.globl	_Z9orbitStepR6button
	.type	_Z9orbitStepR6button, @function
_Z9orbitStepR6button:
.LFB4392:
	.cfi_startproc
	pushq	%rbx
	.cfi_def_cfa_offset 16
	.cfi_offset 3, -16
	movq	%rdi, %rbx
	subq	$16, %rsp
	.cfi_def_cfa_offset 32
	movq	64(%rdi), %xmm1
	movq	40(%rdi), %xmm0
	movss	52(%rdi), %xmm2
	addps	%xmm1, %xmm0
	pxor	%xmm1, %xmm1
	movaps	%xmm0, %xmm5
	movaps	%xmm0, %xmm3
	movlps	%xmm0, 64(%rdi)
	movss	76(%rdi), %xmm0
	shufps	$0xe5, %xmm5, %xmm5
	movaps	%xmm5, %xmm4
	ucomiss	%xmm1, %xmm0
	jp	.L2
	je	.L16
.L2:
	ucomiss	.LC1(%rip), %xmm0
	jp	.L4
	je	.L17
.L4:
	movss	80(%rbx), %xmm1
	pxor	%xmm3, %xmm3
	movss	56(%rbx), %xmm0
	movss	%xmm2, 52(%rbx)
	ucomiss	%xmm3, %xmm1
	jp	.L6
	je	.L18
.L6:
	ucomiss	.LC1(%rip), %xmm1
	jp	.L8
	je	.L19
.L8:
	movq	28(%rbx), %xmm1
	unpcklps	%xmm0, %xmm2
	movss	%xmm0, 56(%rbx)
	mulps	%xmm2, %xmm1
	cvtps2pd	%xmm1, %xmm0
	movsd	.LC3(%rip), %xmm1
	unpcklpd	%xmm1, %xmm1
	divpd	%xmm1, %xmm0
	movq	4(%rbx), %xmm1
	cvtps2pd	%xmm1, %xmm1
	addpd	%xmm1, %xmm0
	cvtpd2ps	%xmm0, %xmm0
	movlps	%xmm0, 16(%rbx)
	addq	$16, %rsp
	.cfi_remember_state
	.cfi_def_cfa_offset 16
	popq	%rbx
	.cfi_def_cfa_offset 8
	ret
	.p2align 4,,10
	.p2align 3
.L19:
	.cfi_restore_state
	movaps	%xmm4, %xmm0
	movss	%xmm2, 12(%rsp)
	call	cosf@PLT
	movss	12(%rsp), %xmm2
	jmp	.L8
	.p2align 4,,10
	.p2align 3
.L17:
	movaps	%xmm3, %xmm0
	movss	%xmm4, 12(%rsp)
	call	cosf@PLT
	movss	12(%rsp), %xmm4
	movaps	%xmm0, %xmm2
	jmp	.L4
	.p2align 4,,10
	.p2align 3
.L18:
	movaps	%xmm4, %xmm0
	movss	%xmm2, 12(%rsp)
	call	sinf@PLT
	movss	12(%rsp), %xmm2
	jmp	.L8
	.p2align 4,,10
	.p2align 3
.L16:
	movaps	%xmm3, %xmm0
	movss	%xmm5, 12(%rsp)
	call	sinf@PLT
	movss	12(%rsp), %xmm4
	movaps	%xmm0, %xmm2
	jmp	.L4
	.cfi_endproc
.LFE4392:
	.size	_Z9orbitStepR6button, .-_Z9orbitStepR6button
	.section	.rodata.cst4,"aM",@progbits,4
	.align 4
.LC1:
	.long	1065353216
	.section	.rodata.cst8,"aM",@progbits,8
	.align 8
.LC3:
	.long	0
	.long	1074003968
	.ident	"GCC: (Debian 12.2.0-14+deb12u1) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
